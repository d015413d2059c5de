/*
 * Turns the filled form into a stored contact and a list entry. BtnSpeichernClicked checks the
 * form through UpdateSpeichernState, then AddNewAngehoeriger stores the record and appends an
 * entry wired to open the details panel. Loading goes through AddNewAngehoeriger too, so loaded
 * and new entries are built alike.
 */
#include "contacts/AngehoerigenHinzufuegenController.h"

#include "contacts/ContactEntries.h"
#include "contacts/SaveButtonState.h"
#include "storage/StorageController.h"

void AngehoerigenHinzufuegenController::activate() {
    SaveButtonState::Set(*btnSpeichern, *txtSpeichern, false);
}

bool AngehoerigenHinzufuegenController::AddNewAngehoeriger(const AngehoerigerKontakt& kontakt,
                                                           bool isUsedForLoading) {
    // The test short-circuits, so loading never writes a record back. For a new contact Save comes
    // first, so a failure leaves no entry without a record.
    if (!isUsedForLoading && !StorageController::Save(&kontakt))
        return false;
    auto& entry = ContactEntries::Append(*listEntryTemplate, *transformAngehoerigeContent, kontakt.Name,
                                         spriteAngehoeriger);
    ContactEntries::OnPressOpenDetails(entry, *animatorPnlMain, *animatorPnlAngehoerigerDetails,
                                       *adController, ScreenNumber::AngehoerigerDetails, *detailsController);
    txtKeineAngehoerigen->SetActive(false);
    return true;
}

bool AngehoerigenHinzufuegenController::BtnSpeichernClicked() {
    // The store may have changed since the last keystroke; a refused form keeps what was typed.
    UpdateSpeichernState();
    if (!btnSpeichern->IsInteractable())
        return false;
    AngehoerigerKontakt kontakt(txtName->Text(), txtTelefonnummer->Text());
    kontakt.Icon = spriteAngehoeriger;
    const bool saved = AddNewAngehoeriger(kontakt, false);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    ResetFields();
    // Both inputs are empty now, so this turns the button off until the next contact is typed.
    UpdateSpeichernState();
    return true;
}

void AngehoerigenHinzufuegenController::UpdateSpeichernState() {
    const auto& name = txtName->Text();
    const auto& telefonnummer = txtTelefonnummer->Text();
    // A free name without a number dims the button with no hint; a taken name shows the hint even
    // before a number is typed.
    SaveButtonState::Update(*btnSpeichern, *txtSpeichern, *txtHinweis,
                            !name.empty() && !telefonnummer.empty(), SaveButtonState::RefusalHint(name));
}

void AngehoerigenHinzufuegenController::ResetFields() {
    txtName->SetText("");
    txtTelefonnummer->SetText("");
    txtSpeicherFehler->SetText("");
}
