#include "profile/ProfilBearbeitenController.h"

#include "contacts/SaveButtonState.h"
#include "events/EventController.h"
#include "storage/ProfilChoices.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <array>

namespace {

// Each field of the data sheet and the control that edits it, a text input or a drop-down whose stored
// text is its selected option; in the order of the record, which is the order they are filled and read.
struct SheetControl {
    std::string Profil::*text;
    TextInput* ProfilBearbeitenController::*input;
    DropDown* ProfilBearbeitenController::*choice;
};

using C = ProfilBearbeitenController;
constexpr std::array<SheetControl, 15> SheetControls = {{
    {&Profil::Vorname, &C::txtVorname, nullptr},
    {&Profil::Nachname, &C::txtNachname, nullptr},
    {&Profil::Strasse, &C::txtStrasse, nullptr},
    {&Profil::Postleitzahl, &C::txtPostleitzahl, nullptr},
    {&Profil::Ort, &C::txtOrt, nullptr},
    {&Profil::Geschlecht, nullptr, &C::txtGeschlecht},
    {&Profil::Geburtstag, &C::txtGeburtstag, nullptr},
    {&Profil::Groesse, &C::txtGroesse, nullptr},
    {&Profil::Gewicht, &C::txtGewicht, nullptr},
    {&Profil::Krankenversicherungsnummer, &C::txtKrankenversicherungsnummer, nullptr},
    {&Profil::Blutgruppe, nullptr, &C::txtBlutgruppe},
    {&Profil::Rhesusfaktor, nullptr, &C::txtRhesusfaktor},
    {&Profil::IstOrganspender, nullptr, &C::txtOrganspender},
    {&Profil::IstSchwanger, nullptr, &C::txtSchwanger},
    {&Profil::LetzteTetanusImpfung, &C::txtLetzteTetanusImpfung, nullptr},
}};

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
        else if (auto* choice = this->*control.choice)
            choice->SetValue(ProfilChoices::OptionIndex(choice->Options(), text));
    }
    txtSpeicherFehler->SetText("");
}

bool ProfilBearbeitenController::BtnSpeichernClicked() {
    Profil profil;
    for (const auto& control : SheetControls) {
        if (control.input) {
            profil.*control.text = (this->*control.input)->Text();
        } else {
            const auto& choice = *(this->*control.choice);
            const auto index = static_cast<std::size_t>(choice.Value());
            profil.*control.text = index < choice.Options().size() ? choice.Options()[index] : std::string();
        }
    }
    const bool saved = StorageController::SaveProfile(profil);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    EventController::FireProfilUpdated(StorageController::LoadProfile());
    return true;
}

void ProfilBearbeitenController::BtnAbbrechenClicked() {
    EventController_ProfileUpdated(StorageController::LoadProfile());
}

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
