/*
 * Builds the entries of the contact lists and finds them again by contact name. Append writes the
 * name as label text and as object name; Rename searches by label and changes both, while
 * DestroyNamed and MoveNamedTo search by object name, so the two must stay equal. The press
 * handler set by OnPressOpenDetails passes the entry itself on, so a renamed entry is looked up by
 * its new name.
 */
#include "contacts/ContactEntries.h"

#include "ads/AdController.h"
#include "contacts/DetailsController.h"

namespace ContactEntries {

Button& Append(const EntryTemplate& listEntryTemplate, Node& content, const std::string& name,
               PictureRef picture) {
    auto made = listEntryTemplate.Instantiate();
    if (auto* label = ListEntryLabel(*made))
        label->SetText(name);
    if (auto* image = ListEntryImage(*made))
        image->SetPicture(std::move(picture));
    // `content` takes ownership here, so the returned reference is valid only as long as the entry
    // stays alive in it.
    auto* entry = content.AppendChild(std::move(made));
    entry->SetScale({1, 1, 1});
    entry->SetName(name);
    return *entry;
}

void OnPressOpenDetails(Button& entry, Panel& main, Panel& details, AdController& adController,
                        ScreenNumber detailsScreen, DetailsController& detailsController) {
    // The entry owns its handlers, so the captured pointer never outlives it.
    entry.OnClick().Add([&entry, &main, &details, &adController, detailsScreen, &detailsController] {
        main.Hide();
        details.Show();
        adController.UpdateState(ToInt(detailsScreen));
        // Comes last because it fires the event that fills the panel shown above.
        detailsController.ShowDetails(entry);
    });
}

void DestroyNamed(Node& content, std::string_view name) {
    for (auto* entry : content.Children())
        if (entry->Name() == name)
            content.DestroyChild(entry);
}

Node* Rename(Node& content, std::string_view oldName, const std::string& newName) {
    for (auto* entry : content.Children()) {
        auto* label = ListEntryLabel(*entry);
        if (label && label->Text() == oldName) {
            label->SetText(newName);
            entry->SetName(newName);
            return entry;
        }
    }
    return nullptr;
}

void MoveNamedTo(Node& content, std::string_view name, std::size_t position) {
    for (auto* entry : content.Children())
        if (entry->Name() == name) {
            content.MoveChild(entry, position);
            return;
        }
}

} // namespace ContactEntries
