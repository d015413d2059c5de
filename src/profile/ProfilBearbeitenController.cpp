#include "profile/ProfilBearbeitenController.h"

#include "events/EventController.h"
#include "storage/StorageController.h"

#include <algorithm>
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

int ProfilBearbeitenController::OptionIndex(const std::vector<std::string>& options,
                                            const std::string& text) {
    if (options.empty())
        return 0;
    const auto tested = options.end() - 1;
    return static_cast<int>(std::find(options.begin(), tested, text) - options.begin());
}

void ProfilBearbeitenController::EventController_ProfileUpdated(const Profil& profil) {
    for (const auto& control : SheetControls) {
        const auto& text = profil.*control.text;
        if (control.input)
            (this->*control.input)->SetText(text);
        else if (auto* choice = this->*control.choice)
            choice->SetValue(OptionIndex(choice->Options(), text));
    }
}

void ProfilBearbeitenController::BtnSpeichernClicked() {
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
    StorageController::SaveProfile(profil);
    EventController::FireProfilUpdated(profil);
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
