#include "profile/ProfilController.h"

#include "events/EventController.h"
#include "profile/ZuletztAktualisiert.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <array>

namespace {

// The label of each field of the data sheet, in the order they are set. The numbers show "k.A." when
// empty; the other labels show the text as it came.
struct SheetLabel {
    TextLabel* ProfilController::*label;
    std::string Profil::*text;
    bool isKeineAngabeWhenEmpty;
    // Holds one of the edit screen's fixed choices, which read differently in English.
    bool isChoice;
};

constexpr std::array<SheetLabel, 15> SheetLabels = {{
    {&ProfilController::txtVorname, &Profil::Vorname, false, false},
    {&ProfilController::txtNachname, &Profil::Nachname, false, false},
    {&ProfilController::txtStrasse, &Profil::Strasse, false, false},
    {&ProfilController::txtPostleitzahl, &Profil::Postleitzahl, true, false},
    {&ProfilController::txtOrt, &Profil::Ort, false, false},
    {&ProfilController::txtGeschlecht, &Profil::Geschlecht, false, true},
    {&ProfilController::txtGeburtstag, &Profil::Geburtstag, false, false},
    {&ProfilController::txtGroesse, &Profil::Groesse, true, false},
    {&ProfilController::txtGewicht, &Profil::Gewicht, true, false},
    {&ProfilController::txtKrankenversicherungsnummer, &Profil::Krankenversicherungsnummer, true, false},
    {&ProfilController::txtBlutgruppe, &Profil::Blutgruppe, false, true},
    {&ProfilController::txtRhesusfaktor, &Profil::Rhesusfaktor, false, true},
    {&ProfilController::txtOrganspender, &Profil::IstOrganspender, false, true},
    {&ProfilController::txtSchwanger, &Profil::IstSchwanger, false, true},
    {&ProfilController::txtLetzteTetanusImpfung, &Profil::LetzteTetanusImpfung, false, false},
}};

} // namespace

void ProfilController::attach() {
    EventController::ProfileUpdated.Subscribe({this, &ProfilController::EventController_ProfileUpdated});
    EventController::KrankheitenUpdated.Subscribe(
        {this, &ProfilController::EventController_KrankheitenUpdated});
    EventController::AllergienUpdated.Subscribe({this, &ProfilController::EventController_AllergienUpdated});
    EventController::MedikamenteUpdated.Subscribe(
        {this, &ProfilController::EventController_MedikamenteUpdated});
}

void ProfilController::FireUpdate() {
    EventController::FireKrankheitenUpdated();
    EventController::FireAllergienUpdated();
    EventController::FireMedikamenteUpdated();
}

void ProfilController::EventController_ProfileUpdated(const Profil& profil) {
    shown_ = profil;
    ShowSheet();
}

void ProfilController::TogEnglischChanged() {
    const auto sprache = CurrentSprache();
    for (const auto& [label, beschriftung] : beschriftungen)
        label->SetText(std::string(Caption(beschriftung, sprache)));
    ShowSheet();
}

Sprache ProfilController::CurrentSprache() const {
    return togEnglisch && togEnglisch->IsOn() ? Sprache::Englisch : Sprache::Deutsch;
}

void ProfilController::ShowSheet() {
    const auto sprache = CurrentSprache();
    for (const auto& sheet : SheetLabels) {
        const auto& text = shown_.*sheet.text;
        auto shown = sheet.isKeineAngabeWhenEmpty && text.empty() ? std::string(KeineAngabe) : text;
        // "k.A." is the marker of a field left out, in every field.
        if (sheet.isChoice || shown == KeineAngabe)
            shown = ChoiceValue(shown, sprache);
        (this->*sheet.label)->SetText(shown);
    }
    std::string name;
    for (const auto* part : {&shown_.Vorname, &shown_.Nachname}) {
        if (part->empty() || *part == KeineAngabe)
            continue;
        if (!name.empty())
            name += ' ';
        name += *part;
    }
    txtName->SetText(name.empty() ? std::string(Caption(Beschriftung::NameFehlt, sprache)) : name);
    ShowZuletztAktualisiert();
}

void ProfilController::EventController_KrankheitenUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, krankheiten, *animatorPnlProfi, *adController,
                        ProfilRows::ViewSectionBase, StorageController::LoadKrankheiten());
    ShowZuletztAktualisiert();
}

void ProfilController::EventController_AllergienUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, allergien, *animatorPnlProfi, *adController,
                        ProfilRows::ViewSectionBase, StorageController::LoadAllergien());
    ShowZuletztAktualisiert();
}

void ProfilController::EventController_MedikamenteUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, medikamente, *animatorPnlProfi, *adController,
                        ProfilRows::ViewSectionBase, StorageController::LoadMedikamente());
    ShowZuletztAktualisiert();
}

void ProfilController::ShowZuletztAktualisiert() {
    const auto lastChange = StorageController::LoadZuletztAktualisiert();
    txtZuletztAktualisiert->SetText(ZuletztAktualisiert::Text(lastChange, CurrentSprache()));
    txtPruefenHinweis->SetActive(ZuletztAktualisiert::IsPruefenDue(lastChange, StorageController::Today()));
}
