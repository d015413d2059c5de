/*
 * Keeps the widget tree in order and announces its changes. The setters here go through Assign, so
 * storing an equal value stays silent, while adding, moving or removing a child notifies the
 * parent's followers once the child list is in its new state. A parent owns its children, so a
 * plain pointer to a child is dead once that child is removed.
 */
#include "platform/widgets/Node.h"

#include <algorithm>

std::string_view Node::KindName(Kind kind) {
    switch (kind) {
    case Kind::Node:
        return "Node";
    case Kind::Panel:
        return "Panel";
    case Kind::Button:
        return "Button";
    case Kind::TextLabel:
        return "TextLabel";
    case Kind::TextInput:
        return "TextInput";
    case Kind::DropDown:
        return "DropDown";
    case Kind::Toggle:
        return "Toggle";
    case Kind::Image:
        return "Image";
    case Kind::CanvasGroup:
        return "CanvasGroup";
    }
    return "Node";
}

void Node::SetName(std::string name) {
    Assign(name_, std::move(name));
}

// An id of its own ends the walk upwards, and a root without one uses its name. Under a parent
// with the id "list", the node "Text" inside "ListEntry" gives "list/ListEntry/Text".
std::string Node::Id() const {
    if (!id_.empty() || !parent_)
        return id_.empty() ? name_ : id_;
    return parent_->Id() + "/" + name_;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    NotifyChanged();
}

void Node::DestroyChild(Node* child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const auto& owned) { return owned.get() == child; });
    if (found == children_.end())
        return;
    // Taken out of the list before it is deleted, so its destructor never sees a half-removed parent.
    auto removed = std::move(*found);
    children_.erase(found);
    removed.reset();
    NotifyChanged();
}

void Node::DestroyChildren() {
    // Each DestroyChild notifies, and a handler may remove further children; their pointers in
    // this copy are then only compared, not followed.
    for (auto* child : Children())
        DestroyChild(child);
}

void Node::MoveChild(Node* child, std::size_t index) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const auto& owned) { return owned.get() == child; });
    if (found == children_.end())
        return;
    auto moved = std::move(*found);
    children_.erase(found);
    // The index counts the list without the moved child: in A, B, C, moving A to 1 gives B, A, C.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(moved));
    NotifyChanged();
}

void Node::SetActive(bool active) {
    Assign(active_, active);
}

bool Node::IsActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->active_)
            return false;
    return true;
}

void Node::SetSize(Vector2 size) {
    Assign(rect_.size, size);
}

void Node::SetPosition(Vector3 position) {
    Assign(rect_.position, position);
}

void Node::SetScale(Vector3 scale) {
    Assign(rect_.scale, scale);
}
