#include "layout/CanvasShape.h"

#include "layout/LayoutController.h"

#include <cmath>

Vector2 CanvasForWindow(float windowWidth, float windowHeight) {
    constexpr float width = LayoutController::REFERENCE_WIDTH;
    if (!(windowWidth > 0) || !(windowHeight > 0))
        return {width, LayoutController::REFERENCE_HEIGHT};
    // Whole units: a row of the layout never falls between two of them.
    return {width, std::round(width * windowHeight / windowWidth)};
}
