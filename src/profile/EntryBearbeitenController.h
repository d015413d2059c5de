#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilFamilies.h"
#include "profile/ProfilRows.h"

#include <array>
#include <optional>

// The edit panel of one medical list: shows a stored entry found by its Bezeichnung, saves it under the
// same or a new free Bezeichnung, or deletes it. Its save button follows the inputs as the add button does.
template <typename Family> class EntryBearbeitenController : public Controller, public EntryPanelController {
public:
    using Record = typename Family::Record;

    // Fills the inputs from the stored entry; without a match the entry edited before is shown again,
    // and with nothing stored the panel stays as it is.
    void ShowDetails(const std::string& bezeichnung) override;
    // Bound to every change of any input.
    void UpdateSpeichernState();
    // True when the change was stored; a refused one keeps what was typed.
    bool SpeichernClicked();
    // The place the deleted entry had in its list, for its undo; none when nothing was deleted, and when
    // the store could not delete it the panel says why.
    std::optional<std::size_t> DeleteClicked();
    // The stored entry as it was loaded, also once deleted; none until the first match.
    const std::optional<Record>& Edited() const { return entryToEdit; }

    std::array<TextInput*, Family::Fields.size()> inputs{};
    Button* btnSpeichern = nullptr;
    TextLabel* txtSpeichern = nullptr;
    TextLabel* txtHinweis = nullptr;
    TextLabel* txtSpeicherFehler = nullptr;

private:
    // The stored entry as it was loaded; none until the first match.
    std::optional<Record> entryToEdit;
};

using KrankheitBearbeitenController = EntryBearbeitenController<KrankheitFamily>;
using AllergieBearbeitenController = EntryBearbeitenController<AllergieFamily>;
using MedikamentBearbeitenController = EntryBearbeitenController<MedikamentFamily>;

extern template class EntryBearbeitenController<KrankheitFamily>;
extern template class EntryBearbeitenController<AllergieFamily>;
extern template class EntryBearbeitenController<MedikamentFamily>;
