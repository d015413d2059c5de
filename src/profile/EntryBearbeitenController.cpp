/*
 * Edits one stored entry of a medical list. ShowDetails loads it and keeps a copy, which saving
 * and deleting later hand to the family's store to say which entry is meant. Both show their
 * result in the panel and announce the update only after the store reports success.
 */
#include "profile/EntryBearbeitenController.h"

#include "contacts/ContactEntries.h"
#include "contacts/SaveButtonState.h"
#include "profile/EntryFormFields.h"

template <typename Family>
void EntryBearbeitenController<Family>::ShowDetails(const std::string& bezeichnung) {
    const auto entries = Family::Load();
    if (!entries)
        return;
    // Copied, because the loaded entries end with this call.
    if (const auto* found = FindEntry(*entries, bezeichnung))
        entryToEdit = *found;
    if (!entryToEdit)
        return;
    EntryFormFields::Fill<Family>(inputs, *entryToEdit);
    txtSpeicherFehler->SetText("");
}

template <typename Family> void EntryBearbeitenController<Family>::UpdateSpeichernState() {
    EntryFormFields::UpdateButton(inputs, *btnSpeichern, *txtSpeichern, *txtHinweis,
                                  entryToEdit ? std::string_view(entryToEdit->Bezeichnung)
                                              : std::string_view());
}

template <typename Family> bool EntryBearbeitenController<Family>::SpeichernClicked() {
    // Brings the button up to date with the inputs first, because its state decides below whether
    // saving may go on.
    UpdateSpeichernState();
    if (!entryToEdit || !btnSpeichern->IsInteractable())
        return false;
    const bool saved = Family::Update(EntryFormFields::Read<Family>(inputs), *entryToEdit);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, saved);
    if (!saved)
        return false;
    Family::FireUpdated();
    return true;
}

template <typename Family> std::optional<std::size_t> EntryBearbeitenController<Family>::DeleteClicked() {
    if (!entryToEdit)
        return std::nullopt;
    const auto entries = Family::Load();
    // Looked up before the deletion, while the entry is still in the list; 0 stands in when the
    // list cannot be loaded.
    const auto position =
        entries ? ContactEntries::PlaceOf(*entries, entryToEdit->Bezeichnung, &Record::Bezeichnung) : 0;
    const bool deleted = Family::Delete(*entryToEdit);
    SaveButtonState::ShowSaveResult(*txtSpeicherFehler, deleted, SaveButtonState::NotDeleted);
    if (!deleted)
        return std::nullopt;
    Family::FireUpdated();
    return position;
}

// The member definitions are only in this file, so another family needs its own line here and a
// matching extern declaration in the header.
template class EntryBearbeitenController<KrankheitFamily>;
template class EntryBearbeitenController<AllergieFamily>;
template class EntryBearbeitenController<MedikamentFamily>;
