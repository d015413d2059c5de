/*
 * Builds list rows as buttons with a label and an image child, and finds these again for filling.
 */
#include "platform/widgets/ListEntry.h"

std::unique_ptr<Button> MakeListEntry(std::string name) {
    auto entry = std::make_unique<Button>(std::move(name));
    entry->AppendChild(std::make_unique<TextLabel>("Text"));
    // Must stay the second child, because ListEntryImage looks only at index 1.
    entry->AppendChild(std::make_unique<Image>("Icon"));
    return entry;
}

TextLabel* ListEntryLabel(const Node& entry) {
    for (auto* child : entry.Children())
        if (auto* label = dynamic_cast<TextLabel*>(child))
            return label;
    return nullptr;
}

Image* ListEntryImage(const Node& entry) {
    return dynamic_cast<Image*>(entry.ChildAt(1));
}
