#include "ads/ScreenTable.h"
#include "layout/LayoutController.h"
#include "screen/ScreenAreas.h"

#include <string>

namespace {

// The widget below `node` whose object name is `name`, depth first; none when there is none.
Node* FindByName(Node& node, std::string_view name) {
    for (auto* child : node.Children()) {
        if (child->Name() == name)
            return child;
        if (Node* found = FindByName(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Hands every layout rectangle to the layout: the root canvas, the details buttons under their
// rectangle names, the rectangles the areas made, and, empty on its Panel, each one no area made.
void BuildLayout(ScreenContext& context) {
    auto* layout = context.AddController<LayoutController>();
    auto& canvas = context.screen.Root();
    canvas.SetSize({LayoutController::REFERENCE_WIDTH, LayoutController::REFERENCE_HEIGHT});
    for (const auto& row : LayoutController::Rectangles()) {
        using Rule = LayoutController::RectangleRow::Rule;
        Node* rectangle = &canvas;
        if (row.rule != Rule::Canvas) {
            auto& panel = context.PanelOf(*row.screen);
            if (row.rule == Rule::DetailsButton) {
                rectangle = context.screen.Find(panel.name() + "/" + std::string(row.button));
                context.screen.AddAlias(*rectangle, std::string(row.name));
            } else if (rectangle = FindByName(panel.panel(), row.name); rectangle == nullptr) {
                rectangle = panel.Add<Node>(std::string(row.name));
            }
        }
        layout->*row.field = rectangle;
    }
}
