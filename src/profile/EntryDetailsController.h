#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilFamilies.h"
#include "profile/ProfilRows.h"

#include <array>

// The read-only details panel of one medical list: every field of the stored entry with that
// Bezeichnung. Without a match the labels keep the entry shown before.
template <typename Family> class EntryDetailsController : public Controller, public EntryPanelController {
public:
    void ShowDetails(const std::string& bezeichnung) override;

    // In the order of the family's fields; txtBezeichnung first.
    std::array<TextLabel*, Family::Fields.size()> labels{};
};

using KrankheitenDetailsController = EntryDetailsController<KrankheitFamily>;
using AllergienDetailsController = EntryDetailsController<AllergieFamily>;
using MedikamenteDetailsController = EntryDetailsController<MedikamentFamily>;

extern template class EntryDetailsController<KrankheitFamily>;
extern template class EntryDetailsController<AllergieFamily>;
extern template class EntryDetailsController<MedikamentFamily>;
