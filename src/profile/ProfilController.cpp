/*
 * Shows the data sheet and the medical lists in the language of the toggle. A profile event copies
 * the sheet into shown_, and ShowSheet writes the labels from that copy, so a language switch can
 * repeat it without loading the sheet. The lists have no such copy: each of their events loads the
 * entries and rebuilds the rows. The language is not stored in a member but asked of the toggle
 * whenever text is made. Sheet and list updates both end by refreshing the day of the last change.
 */
#include "profile/ProfilController.h"

#include "events/EventController.h"
#include "profile/ZuletztAktualisiert.h"
#include "storage/EnglischeAnsicht.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <array>

namespace {

// The label of each field of the data sheet, in the order they are set. The numbers show "k.A." when
// empty; the other labels show the text as it came.
struct SheetLabel {
    // Pointers to members, so one constant table serves whichever controller ShowSheet runs on.
    TextLabel* ProfilController::*label;
    std::string Profil::*text;
    bool isKeineAngabeWhenEmpty;
    // For the edit screen's fixed choices, which read differently in English: their text in a language.
    std::string (*choice)(const std::string& stored, Sprache sprache);
};

// Every choice row leaves the flag false, so an empty choice reaches its wording function as an
// empty text. The size is fixed by hand: a missing row would become null members that ShowSheet
// dereferences.
constexpr std::array<SheetLabel, 15> SheetLabels = {{
    {&ProfilController::txtVorname, &Profil::Vorname, false, nullptr},
    {&ProfilController::txtNachname, &Profil::Nachname, false, nullptr},
    {&ProfilController::txtStrasse, &Profil::Strasse, false, nullptr},
    {&ProfilController::txtPostleitzahl, &Profil::Postleitzahl, true, nullptr},
    {&ProfilController::txtOrt, &Profil::Ort, false, nullptr},
    {&ProfilController::txtGeschlecht, &Profil::Geschlecht, false, &ChoiceValue},
    {&ProfilController::txtGeburtstag, &Profil::Geburtstag, false, nullptr},
    {&ProfilController::txtGroesse, &Profil::Groesse, true, nullptr},
    {&ProfilController::txtGewicht, &Profil::Gewicht, true, nullptr},
    {&ProfilController::txtKrankenversicherungsnummer, &Profil::Krankenversicherungsnummer, true, nullptr},
    {&ProfilController::txtBlutgruppe, &Profil::Blutgruppe, false, &BlutgruppeValue},
    {&ProfilController::txtRhesusfaktor, &Profil::Rhesusfaktor, false, &ChoiceValue},
    {&ProfilController::txtOrganspender, &Profil::IstOrganspender, false, &ChoiceValue},
    {&ProfilController::txtSchwanger, &Profil::IstSchwanger, false, &ChoiceValue},
    {&ProfilController::txtLetzteTetanusImpfung, &Profil::LetzteTetanusImpfung, false, nullptr},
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

void ProfilController::activate() {
    // Sets only the toggle. Captions and labels take on its language in TogEnglischChanged.
    togEnglisch->SetIsOn(EnglischeAnsicht::IsStored(*store));
}

// Fires the list events alone; the sheet's labels are not part of this update.
void ProfilController::FireUpdate() {
    EventController::FireKrankheitenUpdated();
    EventController::FireAllergienUpdated();
    EventController::FireMedikamenteUpdated();
}

void ProfilController::EventController_ProfileUpdated(const Profil& profil) {
    // Copied before ShowSheet, which takes no argument and reads shown_.
    shown_ = profil;
    ShowSheet();
}

void ProfilController::TogEnglischChanged() {
    const auto sprache = CurrentSprache();
    // Only a change by the user is written: the start's own setting finds the store as it is.
    if (EnglischeAnsicht::IsStored(*store) != togEnglisch->IsOn()) {
        // Reached only when the toggle differs from the store, so setting it to the stored value
        // causes neither a write nor a flush.
        EnglischeAnsicht::Store(*store, togEnglisch->IsOn());
        store->Flush();
    }
    for (const auto& [label, beschriftung] : beschriftungen)
        label->SetText(std::string(Caption(beschriftung, sprache)));
    ShowSheet();
}

Sprache ProfilController::CurrentSprache() const {
    // The null test comes first, so without a toggle the answer is German.
    return togEnglisch && togEnglisch->IsOn() ? Sprache::Englisch : Sprache::Deutsch;
}

void ProfilController::ShowSheet() {
    const auto sprache = CurrentSprache();
    for (const auto& sheet : SheetLabels) {
        const auto& text = shown_.*sheet.text;
        // An empty Groesse becomes "k.A." here and is then put into the view's language below,
        // while an empty Vorname stays empty. The replacement has to come before the wording, or
        // the marker would stay German in the English view.
        auto shown = sheet.isKeineAngabeWhenEmpty && text.empty() ? std::string(KeineAngabe) : text;
        if (sheet.choice)
            shown = sheet.choice(shown, sprache);
        // "k.A." is the marker of a field left out, in every field.
        else if (shown == KeineAngabe)
            shown = ChoiceValue(shown, sprache);
        (this->*sheet.label)->SetText(shown);
    }
    const auto name = JoinGiven({shown_.Vorname, shown_.Nachname}, " ");
    // An empty join means that neither name is given, and the caption then takes the heading's
    // place.
    txtName->SetText(name.empty() ? std::string(Caption(Beschriftung::NameFehlt, sprache)) : name);
    ShowZuletztAktualisiert();
}

void ProfilController::EventController_KrankheitenUpdated() {
    ProfilRows::Rebuild(*profilDetailsTemplate, krankheiten, *animatorPnlProfi, *adController,
                        ProfilRows::ViewSectionBase, StorageController::LoadKrankheiten());
    // A change to a list can move the day of the last change as well, so that line is refreshed
    // along with the rows.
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

// The day is loaded once and used for both the text and the reminder, so the two cannot disagree.
// Today is asked anew on each call, which lets the reminder appear although nothing in the store
// has changed.
void ProfilController::ShowZuletztAktualisiert() {
    const auto lastChange = StorageController::LoadZuletztAktualisiert();
    txtZuletztAktualisiert->SetText(ZuletztAktualisiert::Text(lastChange, CurrentSprache()));
    txtPruefenHinweis->SetActive(ZuletztAktualisiert::IsPruefenDue(lastChange, StorageController::Today()));
}
