/*
 * Handles the form that adds a record to the Sonstige list and builds that list's entries. Typing
 * and template choices both fill the three text inputs, from which UpdateSpeichernState decides
 * whether the save button may be pressed. A press checks that state again, makes a record and
 * hands it to AddNewSonstiger, which stores it before showing it. Loading records that are already
 * stored enters at AddNewSonstiger and skips the store.
 */
#include "contacts/SonstigenHinzufuegenController.h"

#include "contacts/ContactEntries.h"
#include "contacts/SaveButtonState.h"
#include "contacts/SonstigePictures.h"
#include "records/NullMarker.h"
#include "storage/StorageController.h"

void SonstigenHinzufuegenController::activate() {
    SaveButtonState::Set(*btnSpeichern, *txtSpeichern, false);
}

bool SonstigenHinzufuegenController::AddNewSonstiger(const SonstigerKontakt& kontakt, bool isUsedForLoading) {
    // Storing comes before Append, so the list never shows a new entry that the store refused.
    if (!isUsedForLoading && !StorageController::Save(&kontakt))
        return false;
    auto& entry = ContactEntries::Append(*listEntryTemplate, *transformSonstigeContent, kontakt.Name,
                                         SonstigerPicture(*this, spriteSonstiger, kontakt.Name));
    ContactEntries::OnPressOpenDetails(entry, *animatorPnlMain, *animatorPnlSonstigerDetails, *adController,
                                       ScreenNumber::SonstigeDetails, *detailsController);
    txtKeineSonstigen->SetActive(false);
    return true;
}

bool SonstigenHinzufuegenController::BtnSpeichernClicked() {
    // The store may have changed since the last keystroke; a refused form keeps what was typed.
    UpdateSpeichernState();
    if (!btnSpeichern->IsInteractable())
        return false;
    SonstigerKontakt kontakt(txtName->Text(), txtTelefonnummer->Text(), txtWebseite->Text());
    kontakt.Icon = spriteSonstiger;
    const bool saved = AddNewSonstiger(kontakt, false);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    // Reached only after a successful save; with the inputs emptied first, the state check below
    // finds no name.
    ResetFields();
    dropDownVorlage->SetValue(0);
    UpdateSpeichernState();
    return true;
}

void SonstigenHinzufuegenController::UpdateSpeichernState() {
    const auto& name = txtName->Text();
    const auto& telefonnummer = txtTelefonnummer->Text();
    const auto& webseite = txtWebseite->Text();
    // A name with just a web address passes; a name alone, or a phone number without a name, does
    // not.
    SaveButtonState::Update(*btnSpeichern, *txtSpeichern, *txtHinweis,
                            !name.empty() && (!telefonnummer.empty() || !webseite.empty()),
                            SaveButtonState::RefusalHint(name));
}

void SonstigenHinzufuegenController::VorlageOnValueChanged(int value) {
    if (value == 0) {
        ResetFields();
        return;
    }
    const auto vorlagen = StorageController::GetDefaultSonstige();
    // Option 0 means no template, so with 3 templates option 3 reads index 2 and option 4 leaves
    // the inputs alone.
    if (value < 0 || static_cast<std::size_t>(value) > vorlagen.size())
        return;
    const auto& vorlage = vorlagen[static_cast<std::size_t>(value) - 1];
    txtName->SetText(vorlage.Name);
    txtTelefonnummer->SetText(NullAsEmpty(vorlage.Telefonnummer));
    txtWebseite->SetText(NullAsEmpty(vorlage.Webseite));
}

void SonstigenHinzufuegenController::ResetFields() {
    txtName->SetText("");
    txtTelefonnummer->SetText("");
    txtWebseite->SetText("");
    txtSpeicherFehler->SetText("");
}
