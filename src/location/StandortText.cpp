/*
 * Turns coordinates, distances and ages into German display text that does not depend on the
 * locale. Numbers are rounded or floored first and then pass through Decimal, which swaps the
 * point for a comma. Alter and SecondsUntilAlterChanges share the same minute and hour limits and
 * must change together, or the timer would miss a change of text.
 */
#include "location/StandortText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Fixed-point with a decimal comma, whatever the process's locale says.
std::string Decimal(double value, int decimals) {
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    std::string text(digits, end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    return text;
}

std::string Degrees(double value, const char* positive, const char* negative) {
    const auto rounded = std::round(std::fabs(value) * 1e5) / 1e5;
    // A value that rounds to zero has no hemisphere; it is written as the positive one.
    return Decimal(rounded, 5) + " " + (value < 0 && rounded > 0 ? negative : positive);
}

constexpr double minute = 60;
constexpr double hour = 3600;

} // namespace

namespace StandortText {

std::string Koordinaten(double latitude, double longitude) {
    return Degrees(latitude, "Nord", "Süd") + ", " + Degrees(longitude, "Ost", "West");
}

std::string Genauigkeit(double metres) {
    return "± " + Entfernung(metres);
}

std::string Entfernung(double metres) {
    // Rounding comes before the choice of unit, so 999.6 becomes "1,0 km" and not "1000 m"; 0.3 is
    // raised to "1 m".
    const auto whole = std::max(1.0, std::round(metres));
    if (whole < 1000)
        return Decimal(whole, 0) + " m";
    return Decimal(std::round(whole / 100) / 10, 1) + " km";
}

// Units are floored, not rounded: 119 s still reads "vor 1 min".
std::string Alter(double seconds) {
    const auto age = std::max(0.0, seconds);
    if (age < minute)
        return "vor " + Decimal(std::floor(age), 0) + " s";
    if (age < hour)
        return "vor " + Decimal(std::floor(age / minute), 0) + " min";
    return "vor " + Decimal(std::floor(age / hour), 0) + " h";
}

double SecondsUntilAlterChanges(double seconds) {
    const auto age = std::max(0.0, seconds);
    const auto step = age < minute ? 1.0 : age < hour ? minute : hour;
    // Distance to the next multiple of the step: at 130 s the step is 60, so (2 + 1) * 60 - 130 =
    // 50. On a multiple, such as 120 s, it is a whole step and not zero.
    return (std::floor(age / step) + 1) * step - age;
}

} // namespace StandortText
