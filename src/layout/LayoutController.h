#pragma once

#include "ads/ScreenNumber.h"
#include "layout/LayoutRectangles.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Node.h"

#include <optional>
#include <span>
#include <string_view>

// Fits the screens, laid out for a 1440 × 2560 canvas, to the device's canvas once on activate: the
// heights of the content areas, panels and scroll views follow the canvas height, and the details
// buttons shrink on short canvases. Positions stay as they are; widths too, but for two rows that
// take a scroll view's width. A rectangle the screen does not have is left out.
class LayoutController : public Controller {
public:
    using RectangleField = Node* LayoutController::*;

    static constexpr float REFERENCE_WIDTH = 1440;
    static constexpr float REFERENCE_HEIGHT = 2560;
    static constexpr float MAIN_CONTENT_HEIGHT = 1555;
    static constexpr float SUB_CONTENT_HEIGHT = 1702;

    void activate() override;

    // One layout rectangle and what the layout does with it (see layout/LayoutRectangles.h).
    struct RectangleRow {
        enum class Rule { Fit, Canvas, DetailsButton };
        std::string_view name;
        RectangleField field;
        Rule rule;
        // The screen whose Panel holds the rectangle; none for the canvas.
        std::optional<ScreenNumber> screen;
        // Fit: height = this->*base + offset; width from `widthFrom` where it is set.
        float LayoutController::*base = nullptr;
        float offset = 0;
        RectangleField widthFrom = nullptr;
        // DetailsButton: the button's field on its screen's Panel.
        std::string_view button;
    };
    // Every rectangle in declared order, for the screen to wire them and name their widget ids.
    static std::span<const RectangleRow> Rectangles();

    // The rectangles, `transformMainContent` to `transformBtnDeleteAngehoerige`, in the order of the list.
#define KAVELIN_DECLARE_RECTANGLE(field, ...) Node* field = nullptr;
    KAVELIN_LAYOUT_RECTANGLES(KAVELIN_DECLARE_RECTANGLE, KAVELIN_DECLARE_RECTANGLE, KAVELIN_DECLARE_RECTANGLE,
                              KAVELIN_DECLARE_RECTANGLE)
#undef KAVELIN_DECLARE_RECTANGLE

    // Computed on activate from the canvas.
    float buttonScale = 1;
    float mainHeight = MAIN_CONTENT_HEIGHT;
    float subHeight = SUB_CONTENT_HEIGHT;
};
