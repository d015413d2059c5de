#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct BannerColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr int BannerWidth = 600;
inline constexpr int BannerHeight = 150;

// A demo banner as PNG bytes: diagonal stripes of `colour` and a lighter shade inside a dark frame.
// None when the encoder fails.
std::optional<std::string> MakeBannerPng(BannerColour colour);
