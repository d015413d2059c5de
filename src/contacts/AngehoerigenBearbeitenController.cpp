/*
 * Fills a form with a stored contact, keeps the save button in step with the inputs and stores the
 * change. The record as loaded is kept beside the form: Update receives it together with the new
 * one, and its name finds the entry to rename in the list.
 */
#include "contacts/AngehoerigenBearbeitenController.h"

#include "contacts/ContactEntries.h"
#include "contacts/SaveButtonState.h"
#include "storage/StorageController.h"

#include <algorithm>

void AngehoerigenBearbeitenController::AngehoerigenBearbeitenClicked(TextLabel& name) {
    const auto angehoerige = StorageController::LoadAngehoerige();
    if (!angehoerige)
        return;
    // Searches by name alone; if several records share it, the first is edited.
    const auto found = std::ranges::find(*angehoerige, name.Text(), &AngehoerigerKontakt::Name);
    if (found == angehoerige->end())
        return;
    // Set before the inputs, because a change of an input can run UpdateSpeichernState, which
    // reads this record's name.
    angehoerigerToEdit = *found;
    txtName->SetText(angehoerigerToEdit.Name);
    txtTelefonnummer->SetText(angehoerigerToEdit.Telefonnummer);
    txtSpeicherFehler->SetText("");
}

void AngehoerigenBearbeitenController::UpdateSpeichernState() {
    const auto& name = txtName->Text();
    const auto& telefonnummer = txtTelefonnummer->Text();
    SaveButtonState::Update(*btnSpeichern, *txtSpeichern, *txtHinweis,
                            !name.empty() && !telefonnummer.empty(),
                            SaveButtonState::RefusalHint(name, angehoerigerToEdit.Name));
}

bool AngehoerigenBearbeitenController::SpeichernClicked() {
    // Worked out again from the inputs as they are now, so the check below does not rest on an
    // older state of the button.
    UpdateSpeichernState();
    if (!btnSpeichern->IsInteractable())
        return false;
    const AngehoerigerKontakt neuerKontakt(txtName->Text(), txtTelefonnummer->Text());
    const bool saved = StorageController::Update(&neuerKontakt, &angehoerigerToEdit);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    ContactEntries::Rename(*angehoerigeContent, angehoerigerToEdit.Name, neuerKontakt.Name);
    return true;
}
