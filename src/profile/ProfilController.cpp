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
};

constexpr std::array<SheetLabel, 15> SheetLabels = {{
    {&ProfilController::txtVorname, &Profil::Vorname, false},
    {&ProfilController::txtNachname, &Profil::Nachname, false},
    {&ProfilController::txtStrasse, &Profil::Strasse, false},
    {&ProfilController::txtPostleitzahl, &Profil::Postleitzahl, true},
    {&ProfilController::txtOrt, &Profil::Ort, false},
    {&ProfilController::txtGeschlecht, &Profil::Geschlecht, false},
    {&ProfilController::txtGeburtstag, &Profil::Geburtstag, false},
    {&ProfilController::txtGroesse, &Profil::Groesse, true},
    {&ProfilController::txtGewicht, &Profil::Gewicht, true},
    {&ProfilController::txtKrankenversicherungsnummer, &Profil::Krankenversicherungsnummer, true},
    {&ProfilController::txtBlutgruppe, &Profil::Blutgruppe, false},
    {&ProfilController::txtRhesusfaktor, &Profil::Rhesusfaktor, false},
    {&ProfilController::txtOrganspender, &Profil::IstOrganspender, false},
    {&ProfilController::txtSchwanger, &Profil::IstSchwanger, false},
    {&ProfilController::txtLetzteTetanusImpfung, &Profil::LetzteTetanusImpfung, false},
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
    for (const auto& sheet : SheetLabels) {
        const auto& text = profil.*sheet.text;
        (this->*sheet.label)
            ->SetText(sheet.isKeineAngabeWhenEmpty && text.empty() ? std::string(KeineAngabe) : text);
    }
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
    txtZuletztAktualisiert->SetText(ZuletztAktualisiert::Text(lastChange));
    txtPruefenHinweis->SetActive(ZuletztAktualisiert::IsPruefenDue(lastChange, StorageController::Today()));
}
