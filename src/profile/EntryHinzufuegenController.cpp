/*
 * Carries a new entry from the inputs to the store, then to a row on the edit screen. A click
 * checks the button again, and only a stored entry empties the form and fires the family's update.
 */
#include "profile/EntryHinzufuegenController.h"

#include "contacts/SaveButtonState.h"
#include "profile/EntryFormFields.h"

template <typename Family> void EntryHinzufuegenController<Family>::activate() {
    SaveButtonState::Set(*btnHinzfuegen, *txtHinzufuegen, false);
}

template <typename Family> void EntryHinzufuegenController<Family>::UpdateHinzufuegenState() {
    EntryFormFields::UpdateButton(inputs, *btnHinzfuegen, *txtHinzufuegen, *txtHinweis);
}

template <typename Family> bool EntryHinzufuegenController<Family>::BtnHinzufuegenClicked() {
    // The store may have changed since the last keystroke.
    UpdateHinzufuegenState();
    if (!btnHinzfuegen->IsInteractable())
        return false;
    const bool added = AddNew(EntryFormFields::Read<Family>(inputs));
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, added);
    if (!added)
        return false;
    ClearInputs();
    SaveButtonState::Set(*btnHinzfuegen, *txtHinzufuegen, false);
    Family::FireUpdated();
    return true;
}

template <typename Family> void EntryHinzufuegenController<Family>::BtnAbbrechenClicked() {
    ClearInputs();
    txtSpeicherFehler->SetText("");
}

template <typename Family> bool EntryHinzufuegenController<Family>::AddNew(const Record& entry) {
    if (!Family::Save(entry))
        return false;
    // Appended only after the save, so the list gains no row for an entry the store refused.
    ProfilRows::Append(*profilDetailsTemplate, list, *animatorPnlProfilBearbeiten, *adController,
                       entry.Bezeichnung, ProfilRows::AddedRowHeight);
    return true;
}

template <typename Family> void EntryHinzufuegenController<Family>::ClearInputs() {
    for (auto* input : inputs)
        input->SetText("");
}

// The bodies above are visible in this file alone, and the header declares these instantiations
// extern. A new family needs its line in both places, or its controller will not link.
template class EntryHinzufuegenController<KrankheitFamily>;
template class EntryHinzufuegenController<AllergieFamily>;
template class EntryHinzufuegenController<MedikamentFamily>;
