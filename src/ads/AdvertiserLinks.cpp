/*
 * Plain yes-or-no checks on text that keep no state: one tests against a fixed character set, the
 * other matches a scheme, cuts out the host and scans the bytes.
 */
#include "ads/AdvertiserLinks.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace AdvertiserLinks {

namespace {

// The prefix must be in lower case, as only the text's characters are lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

bool IsDialable(std::string_view telefonnummer) {
    constexpr std::string_view allowed = "0123456789 +/-()";
    return !telefonnummer.empty() && telefonnummer.find_first_not_of(allowed) == std::string_view::npos;
}

bool IsWebAddress(std::string_view webseite) {
    // Stays empty when neither scheme matches, so the host is empty too and the answer is no.
    std::string_view rest;
    for (const std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"})
        if (StartsWithIgnoringCase(webseite, scheme))
            rest = webseite.substr(scheme.size());
    const bool printable = std::ranges::all_of(webseite, [](char c) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not compare as negative
        // and fail.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    const auto host = rest.substr(0, rest.find_first_of("/?#"));
    return printable && !host.empty();
}

} // namespace AdvertiserLinks
