#pragma once

#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "screen/Screen.h"

#include <memory>
#include <string>
#include <utility>

// Adds the widgets of one Panel under ids "<Panel>/<field>"; a widget's object name is its field name.
class PanelBuilder {
public:
    PanelBuilder(Screen& screen, Node& parent, std::string panelName, PanelAnimator animator)
        : screen_(screen)
        , name_(std::move(panelName))
        , panel_(screen.Add(parent, std::make_unique<Panel>(name_, std::move(animator)), name_)) {}

    Panel& panel() const { return *panel_; }
    const std::string& name() const { return name_; }

    template <typename NodeType, typename... Args>
    NodeType* Add(Node& parent, const std::string& field, Args&&... args) {
        return screen_.Add(parent, std::make_unique<NodeType>(field, std::forward<Args>(args)...),
                           name_ + "/" + field);
    }
    template <typename NodeType, typename... Args> NodeType* Add(const std::string& field, Args&&... args) {
        return Add<NodeType>(*panel_, field, std::forward<Args>(args)...);
    }
    // A Panel of its own inside this one, with its id on this Panel.
    Panel* AddPanel(Node& parent, const std::string& field, PanelAnimator animator) {
        return Add<Panel>(parent, field, std::move(animator));
    }
    // A button with a text label child, as the save buttons have.
    std::pair<Button*, TextLabel*> AddButtonWithLabel(Node& parent, const std::string& buttonField,
                                                      const std::string& labelField, std::string text) {
        auto* button = Add<Button>(parent, buttonField);
        auto* label = Add<TextLabel>(*button, labelField, std::move(text));
        return {button, label};
    }
    // A fixed entry of a list, made like the entries built from the entry template.
    Button* AddListEntry(Node& parent, const std::string& field, const std::string& label,
                         PictureRef picture) {
        auto* entry = screen_.Add(parent, MakeListEntry(field), name_ + "/" + field);
        ListEntryLabel(*entry)->SetText(label);
        ListEntryImage(*entry)->SetPicture(std::move(picture));
        return entry;
    }

private:
    Screen& screen_;
    std::string name_;
    Panel* panel_;
};
