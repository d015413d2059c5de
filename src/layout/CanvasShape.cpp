#include "layout/CanvasShape.h"

#include "layout/LayoutController.h"

#include <algorithm>
#include <cmath>

Vector2 CanvasForWindow(float windowWidth, float windowHeight) {
    constexpr float width = LayoutController::REFERENCE_WIDTH;
    if (!(windowWidth > 0) || !(windowHeight > 0))
        return {width, LayoutController::REFERENCE_HEIGHT};
    // Below this height the content areas of the layout would shrink to nothing.
    constexpr float lowest = width * 4 / 3;
    // Whole units: a row of the layout never falls between two of them.
    return {width, std::max(lowest, std::round(width * windowHeight / windowWidth))};
}
