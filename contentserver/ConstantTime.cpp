/*
 * Folds the length difference and the XOR of each byte pair into one value, which stays 0 only for
 * equal strings.
 */
#include "contentserver/ConstantTime.h"

#include <algorithm>

bool ConstantTimeEquals(std::string_view given, std::string_view expected) {
    const auto length = std::max(given.size(), expected.size());
    // Missing bytes count as 0 below, so without the lengths "a" would equal "a" followed by a
    // NUL.
    auto difference = given.size() ^ expected.size();
    for (std::size_t i = 0; i < length; ++i) {
        const auto a = i < given.size() ? static_cast<unsigned char>(given[i]) : 0u;
        const auto b = i < expected.size() ? static_cast<unsigned char>(expected[i]) : 0u;
        difference |= a ^ b;
    }
    return difference == 0;
}
