#include "screen/Screen.h"

namespace {

void CollectBelow(const Node& node, std::vector<Node*>& widgets) {
    for (auto* child : node.Children()) {
        widgets.push_back(child);
        CollectBelow(*child, widgets);
    }
}

} // namespace

Screen::Screen()
    : root_(std::make_unique<Node>("Canvas")) {
    root_->SetId("Canvas");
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
    for (auto* widget : Widgets())
        if (widget->Id() == id)
            return widget;
    return nullptr;
}

std::vector<Node*> Screen::Widgets() const {
    std::vector<Node*> widgets;
    CollectBelow(*root_, widgets);
    return widgets;
}
