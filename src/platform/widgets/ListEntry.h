#pragma once

#include "platform/widgets/Widgets.h"

#include <functional>
#include <memory>

// A ListEntry is a button with a text label child (index 0) and an image child (index 1).
std::unique_ptr<Button> MakeListEntry(std::string name = "ListEntry");

// The entry's label: its first text label child; none when it has no such child.
TextLabel* ListEntryLabel(const Node& entry);
// The image of the entry's child at index 1; none when that child is no image.
Image* ListEntryImage(const Node& entry);

// Makes the entries of a list (the template's prefab); each call gives a new entry.
class EntryTemplate {
public:
    explicit EntryTemplate(std::function<std::unique_ptr<Button>()> make = [] { return MakeListEntry(); })
        : make_(std::move(make)) {}

    std::unique_ptr<Button> Instantiate() const { return make_(); }

private:
    std::function<std::unique_ptr<Button>()> make_;
};
