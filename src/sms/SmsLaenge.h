#pragma once

#include <cstddef>
#include <string_view>

// How many SMS a text takes. A text of the GSM 7-bit alphabet (ä, ö, ü, Ä, Ö, Ü and ß among its basic
// characters) goes 160 characters in one SMS and 153 in each part of a longer one; €, [, ], {, }, \, ^,
// ~ and | take two of them. Any other character, an emoji or a dash "–" for one, sends the whole text
// in UCS-2: 70 in one SMS, 67 in each part, a character beyond the 16-bit range taking two.
struct SmsLaenge {
    bool ucs2;
    // In the encoding's units: GSM characters or UTF-16 code units.
    std::size_t zeichen;
    std::size_t teile;
};

// The text is UTF-8; a byte that begins no character counts as one character outside GSM.
SmsLaenge MeasureSms(std::string_view text);
