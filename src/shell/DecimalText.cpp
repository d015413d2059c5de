#include "shell/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>

std::string DecimalText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The largest float in fixed notation has 39 digits before the point.
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), error == std::errc() ? end : buffer.data());
}
