#pragma once

#include "platform/widgets/Geometry.h"
#include "platform/widgets/Notifier.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One node of the screen's widget tree: an object name, a parent, ordered children that it owns, an
// active flag and a layout rectangle. The kinds below add their own properties. Every change of a
// property notifies Changed(), which is how the front end follows the model.
class Node {
public:
    enum class Kind { Node, Panel, Button, TextLabel, TextInput, DropDown, Toggle, Image, CanvasGroup };

    explicit Node(std::string name, Kind kind = Kind::Node)
        : name_(std::move(name))
        , kind_(kind) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() { destroyed_.Notify(); }

    Kind GetKind() const { return kind_; }
    static std::string_view KindName(Kind kind);

    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    // The widget id: the one the screen gave this node, or else the parent's id, "/" and the object name
    // (how entries made from templates are named).
    std::string Id() const;
    void SetId(std::string id) { id_ = std::move(id); }
    bool HasOwnId() const { return !id_.empty(); }
    const std::string& OwnId() const { return id_; }

    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* ChildAt(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // The children in order, as plain pointers: safe to walk while children are destroyed.
    std::vector<Node*> Children() const;

    // Appends the node as the last child and returns it.
    template <typename NodeType> NodeType* AppendChild(std::unique_ptr<NodeType> child) {
        auto* added = child.get();
        Adopt(std::move(child));
        return added;
    }
    // Removes and deletes one of this node's children.
    void DestroyChild(Node* child);
    // Removes and deletes every child, one after the other.
    void DestroyChildren();
    // Puts one of this node's children at `index` among them (the last place when beyond it).
    void MoveChild(Node* child, std::size_t index);

    bool IsActive() const { return active_; }
    void SetActive(bool active);
    // Active itself and all of its ancestors.
    bool IsActiveInHierarchy() const;

    const RectTransform& Rect() const { return rect_; }
    void SetSize(Vector2 size);
    void SetPosition(Vector3 position);
    void SetScale(Vector3 scale);

    Notifier<>& Changed() { return changed_; }
    // The node is being deleted, before its children are: whoever follows it lets go and reads it no more.
    Notifier<>& Destroyed() { return destroyed_; }

protected:
    void NotifyChanged() { changed_.Notify(); }
    // Stores a new property value and notifies, unless the value is the same.
    template <typename Value> bool Assign(Value& property, Value value) {
        if (property == value)
            return false;
        property = std::move(value);
        NotifyChanged();
        return true;
    }

private:
    void Adopt(std::unique_ptr<Node> child);

    std::string name_;
    Kind kind_;
    std::string id_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool active_ = true;
    RectTransform rect_;
    Notifier<> changed_;
    Notifier<> destroyed_;
};
