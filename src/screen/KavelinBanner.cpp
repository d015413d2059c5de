/*
 * Draws the banner pixel by pixel into an RGBA buffer, white where IsWhite finds one of three
 * rectangles and red elsewhere.
 */
#include "screen/KavelinBanner.h"

#include <array>
#include <cstdint>

namespace {

constexpr int Width = 600;
constexpr int Height = 150;
constexpr std::array<std::uint8_t, 4> Red = {200, 16, 46, 255};
constexpr std::array<std::uint8_t, 4> White = {255, 255, 255, 255};

// Left and top belong to the rectangle, right and bottom do not: 60 to 90 covers 30 pixels.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

bool IsWhite(int x, int y) {
    const bool crossUpright = Inside(x, y, 60, 25, 90, 125);
    const bool crossBar = Inside(x, y, 25, 60, 125, 90);
    const bool textBar = Inside(x, y, 160, 62, 560, 88);
    return crossUpright || crossBar || textBar;
}

} // namespace

Picture KavelinBanner() {
    Picture picture{"Kavelin", Width, Height, {}, {}};
    picture.rgba.reserve(static_cast<std::size_t>(Width * Height * 4));
    // Row by row, four bytes a pixel, so pixel (x, y) starts at byte (y * 600 + x) * 4.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const auto& colour = IsWhite(x, y) ? White : Red;
            picture.rgba.insert(picture.rgba.end(), colour.begin(), colour.end());
        }
    return picture;
}
