/*
 * Turns the rectangle list into a constant table and applies it to the screen's nodes. On
 * activation the canvas size yields a button scale and two content heights, then each row's rule
 * decides whether its node is scaled, resized or left alone. The results depend on the canvas and
 * not on earlier heights, so activating again on the same canvas gives the same layout.
 */
#include "layout/LayoutController.h"

#include <algorithm>

namespace {

using L = LayoutController;
using Rule = L::RectangleRow::Rule;

// Pointers to members, because the table is built at compile time while the heights are known only
// on activation.
constexpr float L::*MainHeight = &L::mainHeight;
constexpr float L::*SubHeight = &L::subHeight;

constexpr float SmallestButtonScale = 0.5f;
constexpr float LargestButtonScale = 1;

// One row per entry of the rectangle list.
#define KAVELIN_FIT(rectangle, owner, base, offset)                                                          \
    L::RectangleRow{#rectangle, &L::rectangle, Rule::Fit, ScreenNumber::owner, base, offset, nullptr, {}},
#define KAVELIN_FIT_WIDTH_FROM(rectangle, owner, base, offset, from)                                         \
    L::RectangleRow{#rectangle, &L::rectangle, Rule::Fit, ScreenNumber::owner, base, offset, &L::from, {}},
#define KAVELIN_CANVAS(rectangle)                                                                            \
    L::RectangleRow{#rectangle, &L::rectangle, Rule::Canvas, std::nullopt, nullptr, 0, nullptr, {}},
#define KAVELIN_DETAILS_BUTTON(rectangle, owner, button)                                                     \
    L::RectangleRow{#rectangle, &L::rectangle, Rule::DetailsButton, ScreenNumber::owner, nullptr, 0,         \
                    nullptr,    #button},
constexpr L::RectangleRow Rows[] = {
    KAVELIN_LAYOUT_RECTANGLES(KAVELIN_FIT, KAVELIN_FIT_WIDTH_FROM, KAVELIN_CANVAS, KAVELIN_DETAILS_BUTTON)};
#undef KAVELIN_FIT
#undef KAVELIN_FIT_WIDTH_FROM
#undef KAVELIN_CANVAS
#undef KAVELIN_DETAILS_BUTTON

} // namespace

// The span points into a table of static lifetime, so callers may keep it.
std::span<const LayoutController::RectangleRow> LayoutController::Rectangles() {
    return Rows;
}

void LayoutController::activate() {
    // Without the canvas there is nothing to fit to.
    if (transformCanvas == nullptr)
        return;
    const Vector2 canvas = transformCanvas->Rect().size;

    // A 1440 by 2560 canvas gives 1120 / 1120 = 1; at 1440 by 1920 the quotient is about 0.43 and
    // is raised to 0.5.
    buttonScale = std::clamp((canvas.y - canvas.x) / (REFERENCE_HEIGHT - REFERENCE_WIDTH),
                             SmallestButtonScale, LargestButtonScale);
    for (const auto& row : Rows)
        if (auto* button = this->*row.field; button != nullptr && row.rule == Rule::DetailsButton)
            button->SetScale({buttonScale, buttonScale, buttonScale});

    // No rule reads a height another sets, so the rows may be fitted in declared order.
    mainHeight = (canvas.y + MAIN_CONTENT_HEIGHT) - REFERENCE_HEIGHT;
    // The part outside the content keeps its size, here 2560 - 1702 = 858 units, so a canvas
    // height of 1920 leaves 1062.
    subHeight = (canvas.y + SUB_CONTENT_HEIGHT) - REFERENCE_HEIGHT;
    for (const auto& row : Rows) {
        auto* rectangle = this->*row.field;
        if (rectangle == nullptr || row.rule != Rule::Fit)
            continue;
        // Without its scroll view a content area keeps its own width.
        const Node* widthSource =
            row.widthFrom != nullptr && this->*row.widthFrom != nullptr ? this->*row.widthFrom : rectangle;
        // With subHeight at 1062, a row with offset -216 becomes 846 high.
        rectangle->SetSize({widthSource->Rect().size.x, this->*row.base + row.offset});
    }
}
