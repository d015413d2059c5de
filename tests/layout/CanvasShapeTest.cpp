/*
 * Checks the canvas size chosen for a window: the width stays 1440 and the height follows the
 * window's shape, within limits.
 */
#include "layout/CanvasShape.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

struct WindowCase {
    std::string_view name;
    float width;
    float height;
    Vector2 canvas;
};

// The phones' shapes, a tablet held upright, windows wider than that, and windows with no area.
constexpr WindowCase Cases[] = {
    {"9:16 at 450 x 800", 450, 800, {1440, 2560}},
    {"9:16 at three times the density", 1350, 2400, {1440, 2560}},
    {"9:20", 1080, 2400, {1440, 3200}},
    {"9:21", 1080, 2520, {1440, 3360}},
    {"3:4 tablet", 768, 1024, {1440, 1920}},
    {"a shape that rounds", 411, 869, {1440, 3045}},
    {"wider than 3:4", 900, 1000, {1440, 1920}},
    {"landscape", 800, 450, {1440, 1920}},
    {"no width", 0, 800, {1440, 2560}},
    {"no height", 450, 0, {1440, 2560}},
    {"negative", -450, 800, {1440, 2560}},
};

// For 411 x 869 the height is 1440 * 869 / 411 = 3044.67, rounded to 3045. For 900 x 1000 it would
// be 1600, but 1920 is the lower limit. Windows without area get 2560.
TEST(CanvasShapeTest, TheCanvasKeepsItsWidthAndTakesTheWindowsShape) {
    for (const auto& row : Cases) {
        const auto canvas = CanvasForWindow(row.width, row.height);
        EXPECT_EQ(canvas.x, row.canvas.x) << row.name;
        EXPECT_EQ(canvas.y, row.canvas.y) << row.name;
    }
}

} // namespace
