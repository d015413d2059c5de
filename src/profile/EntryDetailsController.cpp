/*
 * Copies the stored entry's fields into the labels, or leaves them alone when nothing loads or
 * matches.
 */
#include "profile/EntryDetailsController.h"

template <typename Family> void EntryDetailsController<Family>::ShowDetails(const std::string& bezeichnung) {
    const auto entries = Family::Load();
    if (!entries)
        return;
    const auto* found = FindEntry(*entries, bezeichnung);
    if (!found)
        return;
    // Labels and fields pair up by index and have the same count.
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->SetText(found->*Family::Fields[i].text);
}

template class EntryDetailsController<KrankheitFamily>;
template class EntryDetailsController<AllergieFamily>;
template class EntryDetailsController<MedikamentFamily>;
