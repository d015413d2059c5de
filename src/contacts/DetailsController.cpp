/*
 * Finds the stored record behind a pressed entry and fires the event that fills its details panel.
 * The name of the entry's picture picks the list, then the entry's own name or label picks the
 * first matching record. Without a match, or when a list cannot be loaded, no event is fired. The
 * Notrufe and Sonstige panels subscribe in activate, so that must have run before a press.
 */
#include "contacts/DetailsController.h"

#include "events/EventController.h"
#include "platform/widgets/ListEntry.h"
#include "storage/StorageController.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool HasOneOfNames(const PictureRef& picture, std::initializer_list<std::string_view> names) {
    return picture && std::ranges::find(names, picture->name) != names.end();
}

// Fires `fire` with the first record named `name`; nothing when none is.
template <typename Record, typename Fire>
void FireFirstNamed(const std::vector<Record>& records, const std::string& name, Fire fire) {
    // `records` may be a temporary list, so the record handed to `fire` is sure to exist only
    // during the call. A subscriber that keeps it must copy it, as NotrufeDetailsController does.
    const auto found = std::ranges::find(records, name, &Record::Name);
    if (found != records.end())
        fire(*found);
}

} // namespace

void DetailsController::ShowDetails(Button& listEntry) {
    const std::string& objectName = listEntry.Name();
    const auto* label = ListEntryLabel(listEntry);
    const std::string labelText = label ? label->Text() : std::string();
    const auto* image = ListEntryImage(listEntry);
    const PictureRef picture = image ? image->GetPicture() : nullptr;

    // For example, polizei_icon leads to the Notrufe and apotheke_icon to the Sonstige.
    if (IsNotrufeEntry(picture)) {
        // The fixed Notrufe entries have no object name of their own: they are found by their label.
        FireFirstNamed(StorageController::LoadNotrufe(), labelText, EventController::FireShowNotrufeDetails);
    } else if (IsSonstigeEntry(picture)) {
        if (const auto sonstige = StorageController::LoadSonstige())
            FireFirstNamed(*sonstige, objectName, EventController::FireShowSonstigeDetails);
    } else if (!IsErsteHilfe(picture)) {
        // Whatever is left counts as an Angehöriger, even an entry without a picture, since all
        // three picture tests are false for null. An erstehilfe_icon entry fires nothing.
        if (const auto angehoerige = StorageController::LoadAngehoerige())
            FireFirstNamed(*angehoerige, objectName, EventController::FireShowAngehoerigeDetails);
    }
}

bool DetailsController::IsNotrufeEntry(const PictureRef& picture) {
    return HasOneOfNames(picture, {"euronotruf_icon", "rettung_icon", "polizei_icon", "feuerwehr_icon"});
}

bool DetailsController::IsSonstigeEntry(const PictureRef& picture) {
    return HasOneOfNames(picture, {"aerztenotdienst_icon", "apotheke_icon", "bergrettung_icon",
                                   "default_icon", "gasnotruf_icon", "pannendienst_icon",
                                   "vergiftungszentrale_icon", "rataufdraht_icon"});
}

bool DetailsController::IsErsteHilfe(const PictureRef& picture) {
    return HasOneOfNames(picture, {"erstehilfe_icon"});
}
