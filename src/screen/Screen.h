#pragma once

#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The main screen: the widget tree with every Panel, and the controllers that drive it. Whoever builds
// it adds the widgets with their ids and the controllers, then calls Start once and Tick every frame.
class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Node& Root() { return *root_; }

    // Appends the widget to `parent` under the widget id `id` ("<Panel>/<field>").
    template <typename NodeType>
    NodeType* Add(Node& parent, std::unique_ptr<NodeType> widget, std::string id) {
        Index(*widget, std::move(id));
        return parent.AppendChild(std::move(widget));
    }
    // Other field names that refer to an already added widget, listed beside its id.
    void AddAlias(const Node& widget, std::string fieldName) {
        aliases_[&widget].push_back(std::move(fieldName));
    }
    const std::vector<std::string>& AliasesOf(const Node& widget) const;

    template <typename ControllerType>
    ControllerType* AddController(std::unique_ptr<ControllerType> controller) {
        auto* added = controller.get();
        controllers_.push_back(std::move(controller));
        return added;
    }

    // A template that controllers make entries from; it lives as long as the screen.
    EntryTemplate* AddTemplate(EntryTemplate entryTemplate) {
        templates_.push_back(std::make_unique<EntryTemplate>(std::move(entryTemplate)));
        return templates_.back().get();
    }

    // attach on every controller, then activate on every controller, in the order they were added.
    void Start();
    // One frame: tick on every controller.
    void Tick();
    // Once the first frame is on the screen: afterFirstFrame on every controller, the first time only.
    void AfterFirstFrame();

    // The widget with this id, also entries made from templates; none when there is no such widget.
    // Takes as long however many entries the lists hold besides the ones on its path.
    Node* Find(std::string_view id) const;
    // Every widget below the root, depth first in child order.
    std::vector<Node*> Widgets() const;

private:
    // Gives the widget its id and finds it by it until it is destroyed.
    void Index(Node& widget, std::string id);
    // The child of `parent` that takes its id from its object name `name`, the first of that name.
    static Node* ChildNamed(const Node& parent, std::string_view name);

    // Before the root, so the widgets can leave it while they are destroyed.
    std::map<std::string, Node*, std::less<>> widgetsById_;
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<EntryTemplate>> templates_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::map<const Node*, std::vector<std::string>> aliases_;
    bool firstFrameShown_ = false;
};
