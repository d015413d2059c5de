#pragma once

#include "ads/ScreenNumber.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class AdController;
class DetailsController;

// What the Angehörige and the Sonstige list do alike with their entries. An entry carries the
// contact's Name as label text and as object name.
namespace ContactEntries {

// Makes an entry labelled and named `name` showing `picture`, appended to `content` at scale 1.
Button& Append(const EntryTemplate& listEntryTemplate, Node& content, const std::string& name,
               PictureRef picture);

// An entry's press: the main Panel goes, the details Panel comes to the front with screen number
// `detailsScreen`, and the dispatcher fills it from the stored record.
void OnPressOpenDetails(Button& entry, Panel& main, Panel& details, AdController& adController,
                        ScreenNumber detailsScreen, DetailsController& detailsController);

// Destroys every entry of `content` named `name`, not only the first.
void DestroyNamed(Node& content, std::string_view name);

// Gives the first entry labelled `oldName` the label and object name `newName`; no other entry changes.
// The renamed entry, or none when no entry has that label.
Node* Rename(Node& content, std::string_view oldName, const std::string& newName);

// Puts the first entry named `name` at `position` among the entries of `content`: a contact brought
// back after its delete stands where it stood.
void MoveNamedTo(Node& content, std::string_view name, std::size_t position);

// Where the record whose `field` is `name` stands in a loaded list (a contact by its Name, a medical
// entry by its Bezeichnung); its size when it is not there.
template <typename Record>
std::size_t PlaceOf(const std::vector<Record>& records, std::string_view name,
                    std::string Record::*field = &Record::Name) {
    const auto found = std::ranges::find(records, name, field);
    return static_cast<std::size_t>(found - records.begin());
}

} // namespace ContactEntries
