/*
 * Moves the data sheet between a Profil and the edit controls by one table that pairs each field
 * with its control. Filling, saving and switching the language all walk that table, so they agree
 * on which control holds which field. A drop-down is handled by its index into the stored options,
 * which keeps the shown language out of the record. The medical lists are separate: their events
 * rebuild the rows from the store, and saving the sheet does not touch them.
 */
#include "profile/ProfilBearbeitenController.h"

#include "contacts/SaveButtonState.h"
#include "events/EventController.h"
#include "storage/ProfilChoices.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Each field of the data sheet and the control that edits it, a text input or a drop-down whose stored
// text is its selected option; in the order of the record, which is the order they are filled and read.
struct SheetControl {
    // Each row sets exactly one of input and choice, and wording together with choice. The loops
    // test input alone and take choice for granted when it is null.
    std::string Profil::*text;
    TextInput* ProfilBearbeitenController::*input;
    DropDown* ProfilBearbeitenController::*choice;
    // For a choice: how an option reads in a language.
    std::string (*wording)(const std::string& stored, Sprache sprache);
};

using C = ProfilBearbeitenController;
// The size is fixed by hand. A row too few still compiles, but leaves a last row of null members
// that the loops would use, so a new field needs both its row and a larger size.
constexpr std::array<SheetControl, 15> SheetControls = {{
    {&Profil::Vorname, &C::txtVorname, nullptr, nullptr},
    {&Profil::Nachname, &C::txtNachname, nullptr, nullptr},
    {&Profil::Strasse, &C::txtStrasse, nullptr, nullptr},
    {&Profil::Postleitzahl, &C::txtPostleitzahl, nullptr, nullptr},
    {&Profil::Ort, &C::txtOrt, nullptr, nullptr},
    {&Profil::Geschlecht, nullptr, &C::txtGeschlecht, &ChoiceValue},
    {&Profil::Geburtstag, &C::txtGeburtstag, nullptr, nullptr},
    {&Profil::Groesse, &C::txtGroesse, nullptr, nullptr},
    {&Profil::Gewicht, &C::txtGewicht, nullptr, nullptr},
    {&Profil::Krankenversicherungsnummer, &C::txtKrankenversicherungsnummer, nullptr, nullptr},
    {&Profil::Blutgruppe, nullptr, &C::txtBlutgruppe, &BlutgruppeValue},
    {&Profil::Rhesusfaktor, nullptr, &C::txtRhesusfaktor, &ChoiceValue},
    {&Profil::IstOrganspender, nullptr, &C::txtOrganspender, &ChoiceValue},
    {&Profil::IstSchwanger, nullptr, &C::txtSchwanger, &ChoiceValue},
    {&Profil::LetzteTetanusImpfung, &C::txtLetzteTetanusImpfung, nullptr, nullptr},
}};

// The options of a choice: those of the key its field is stored under.
const std::vector<std::string>& OptionsOf(const SheetControl& control) {
    // Both lookups are dereferenced as they come. A new choice therefore needs its field in
    // ProfilFields and options under that field's key in ProfilChoices.
    const auto field = std::ranges::find(ProfilFields, control.text, &ProfilField::text);
    return *ProfilChoices::OptionsOf(field->key);
}

} // namespace

void ProfilBearbeitenController::attach() {
    EventController::ProfileUpdated.Subscribe({this, &C::EventController_ProfileUpdated});
    EventController::KrankheitenUpdated.Subscribe({this, &C::EventController_KrankheitenUpdated});
    EventController::AllergienUpdated.Subscribe({this, &C::EventController_AllergienUpdated});
    EventController::MedikamenteUpdated.Subscribe({this, &C::EventController_MedikamenteUpdated});
}

void ProfilBearbeitenController::EventController_ProfileUpdated(const Profil& profil) {
    for (const auto& control : SheetControls) {
        const auto& text = profil.*control.text;
        if (control.input)
            (this->*control.input)->SetText(text == KeineAngabe ? std::string() : text);
        else
            (this->*control.choice)->SetValue(ProfilChoices::OptionIndex(OptionsOf(control), text));
    }
    // The controls now show the given sheet, so a message about an earlier failed save no longer
    // applies.
    txtSpeicherFehler->SetText("");
}

bool ProfilBearbeitenController::BtnSpeichernClicked() {
    Profil profil;
    for (const auto& control : SheetControls) {
        if (control.input) {
            profil.*control.text = (this->*control.input)->Text();
        } else {
            // The option at the index in German, whatever the language the drop-down shows.
            const auto& options = OptionsOf(control);
            // The cast turns a negative value such as -1 into a very large index, so the single
            // comparison below covers both ends. Outside the options the field is saved as an
            // empty text.
            const auto index = static_cast<std::size_t>((this->*control.choice)->Value());
            profil.*control.text = index < options.size() ? options[index] : std::string();
        }
    }
    const bool saved = StorageController::SaveProfile(profil);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    // Loaded back rather than passed on from the local record, so the listeners get the sheet as
    // the store holds it and not the raw input.
    EventController::FireProfilUpdated(StorageController::LoadProfile());
    return true;
}

void ProfilBearbeitenController::ShowIn(Sprache sprache) {
    for (const auto& control : SheetControls) {
        if (control.input) {
            (this->*control.input)->SetPlaceholder(ChoiceValue(std::string(KeineAngabe), sprache));
            continue;
        }
        // Built in the order of the stored options, so a place means the same option in either
        // language: a drop-down standing at 2 still saves options[2].
        std::vector<std::string> shown;
        for (const auto& option : OptionsOf(control))
            shown.push_back(control.wording(option, sprache));
        (this->*control.choice)->SetOptions(std::move(shown));
    }
}

void ProfilBearbeitenController::BtnAbbrechenClicked() {
    // Calls the handler directly instead of firing the event, so only this screen is filled again
    // and other listeners are not run.
    EventController_ProfileUpdated(StorageController::LoadProfile());
}

// The event brings no entries, so they are loaded from the store each time. The three list
// handlers differ only in the list and the load call.
void ProfilBearbeitenController::EventController_KrankheitenUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, krankheiten, *animatorPnlProfilBearbeiten, *adController,
                        ProfilRows::EditSectionBase, StorageController::LoadKrankheiten());
}

void ProfilBearbeitenController::EventController_AllergienUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, allergien, *animatorPnlProfilBearbeiten, *adController,
                        ProfilRows::EditSectionBase, StorageController::LoadAllergien());
}

void ProfilBearbeitenController::EventController_MedikamenteUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, medikamente, *animatorPnlProfilBearbeiten, *adController,
                        ProfilRows::EditSectionBase, StorageController::LoadMedikamente());
}
