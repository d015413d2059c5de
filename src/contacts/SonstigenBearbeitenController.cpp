/*
 * Edits a stored record and carries the change over to its list entry. SonstigenBearbeitenClicked
 * loads the record into `sonstigerToEdit` and the inputs; SpeichernClicked rechecks the form,
 * hands the store the new and the old record, and then updates the entry.
 */
#include "contacts/SonstigenBearbeitenController.h"

#include "contacts/ContactEntries.h"
#include "contacts/SaveButtonState.h"
#include "contacts/SonstigePictures.h"
#include "platform/widgets/ListEntry.h"
#include "storage/StorageController.h"

#include <algorithm>

void SonstigenBearbeitenController::SonstigenBearbeitenClicked(TextLabel& name) {
    const auto sonstige = StorageController::LoadSonstige();
    if (!sonstige)
        return;
    const auto found = std::ranges::find(*sonstige, name.Text(), &SonstigerKontakt::Name);
    if (found == sonstige->end())
        return;
    // Set before the inputs, because UpdateSpeichernState, bound to their changes, compares the
    // typed name with this record's name.
    sonstigerToEdit = *found;
    txtName->SetText(sonstigerToEdit.Name);
    txtTelefonnummer->SetText(sonstigerToEdit.Telefonnummer);
    txtWebseite->SetText(sonstigerToEdit.Webseite);
    txtSpeicherFehler->SetText("");
}

void SonstigenBearbeitenController::UpdateSpeichernState() {
    const auto& name = txtName->Text();
    const auto& telefonnummer = txtTelefonnummer->Text();
    const auto& webseite = txtWebseite->Text();
    // A name and either a phone number or a web address are enough. The record's own name passes,
    // so changing only the number is not refused.
    SaveButtonState::Update(*btnSpeichern, *txtSpeichern, *txtHinweis,
                            !name.empty() && (!telefonnummer.empty() || !webseite.empty()),
                            SaveButtonState::RefusalHint(name, sonstigerToEdit.Name));
}

bool SonstigenBearbeitenController::SpeichernClicked() {
    UpdateSpeichernState();
    if (!btnSpeichern->IsInteractable())
        return false;
    const SonstigerKontakt neuerKontakt(txtName->Text(), txtTelefonnummer->Text(), txtWebseite->Text());
    const bool saved = StorageController::Update(&neuerKontakt, &sonstigerToEdit);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    // The entry still carries the old name, so it is looked up by that. Renaming "Apotheke" to
    // "Bergrettung" switches to bergrettung_icon; a name outside the defaults gets sonstiger_icon.
    if (auto* entry = ContactEntries::Rename(*sonstigeContent, sonstigerToEdit.Name, neuerKontakt.Name))
        if (auto* image = ListEntryImage(*entry))
            image->SetPicture(SonstigerPicture(*this, sonstiger_icon, neuerKontakt.Name));
    return true;
}
