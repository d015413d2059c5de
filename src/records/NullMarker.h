#pragma once

#include <string>
#include <string_view>

// Stands for the missing number or web address of a Sonstiger, in the store and in the built-in
// templates.
inline constexpr std::string_view NullMarker = "null";

// The field as the screens show it: empty for the marker.
inline std::string NullAsEmpty(std::string field) {
    return field == NullMarker ? std::string() : field;
}
