#include "screen/Screen.h"

namespace {

void CollectBelow(const Node& node, std::vector<Node*>& widgets) {
    for (auto* child : node.Children()) {
        widgets.push_back(child);
        CollectBelow(*child, widgets);
    }
}

// Depth first in child order, like Widgets(), building each id from its parent's instead of anew.
Node* FindBelow(const Node& node, const std::string& nodeId, std::string_view id) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.ChildAt(i);
        const std::string childId = child->HasOwnId() ? child->OwnId() : nodeId + "/" + child->Name();
        if (childId == id)
            return child;
        if (Node* found = FindBelow(*child, childId, id))
            return found;
    }
    return nullptr;
}

} // namespace

Screen::Screen()
    : root_(std::make_unique<Node>("Canvas")) {
    root_->SetId("Canvas");
}

// The controllers go in the reverse order of their adding, as members do: a later one may use an
// earlier one until it is gone (the practice mode's hand-off is the device of every one after it).
Screen::~Screen() {
    while (!controllers_.empty())
        controllers_.pop_back();
}

const std::vector<std::string>& Screen::AliasesOf(const Node& widget) const {
    static const std::vector<std::string> none;
    const auto found = aliases_.find(&widget);
    return found == aliases_.end() ? none : found->second;
}

void Screen::Start() {
    for (auto& controller : controllers_)
        controller->attach();
    for (auto& controller : controllers_)
        controller->activate();
}

void Screen::Tick() {
    for (auto& controller : controllers_)
        controller->tick();
}

Node* Screen::Find(std::string_view id) const {
    return FindBelow(*root_, root_->Id(), id);
}

std::vector<Node*> Screen::Widgets() const {
    std::vector<Node*> widgets;
    CollectBelow(*root_, widgets);
    return widgets;
}
