#pragma once

#include <cstdint>

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

// 8-bit red, green, blue and alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

// A node's layout rectangle: its own width and height in canvas units, its position in its parent
// and its scale per axis.
struct RectTransform {
    Vector2 size;
    Vector3 position;
    Vector3 scale{1, 1, 1};

    bool operator==(const RectTransform&) const = default;
};
