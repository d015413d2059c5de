#include "screen/Screen.h"

#include <utility>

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
    Index(*root_, "Canvas");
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

void Screen::AfterFirstFrame() {
    if (std::exchange(firstFrameShown_, true))
        return;
    for (auto& controller : controllers_)
        controller->afterFirstFrame();
}

void Screen::Index(Node& widget, std::string id) {
    widget.SetId(id);
    auto* indexed = &widget;
    // The node notifies before its children go, so the index never holds a widget that is gone.
    widget.Destroyed().Add([this, id, indexed] {
        if (const auto found = widgetsById_.find(id); found != widgetsById_.end() && found->second == indexed)
            widgetsById_.erase(found);
    });
    widgetsById_.emplace(std::move(id), indexed);
}

Node* Screen::ChildNamed(const Node& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Node* child = parent.ChildAt(i); !child->HasOwnId() && child->Name() == name)
            return child;
    return nullptr;
}

Node* Screen::Find(std::string_view id) const {
    if (const auto found = widgetsById_.find(id); found != widgetsById_.end())
        return found->second;
    // Any other widget takes its id from its parent's and its object name, which may hold a "/" too:
    // each split from the right is tried.
    for (auto slash = id.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = id.rfind('/', slash - 1)) {
        if (const Node* parent = Find(id.substr(0, slash)))
            if (Node* child = ChildNamed(*parent, id.substr(slash + 1)))
                return child;
    }
    return nullptr;
}

std::vector<Node*> Screen::Widgets() const {
    std::vector<Node*> widgets;
    CollectBelow(*root_, widgets);
    return widgets;
}
