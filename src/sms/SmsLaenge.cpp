#include "sms/SmsLaenge.h"

#include "settings/Utf8.h"

#include <string>
#include <vector>

namespace {

// The characters of the GSM 7-bit default alphabet (3GPP TS 23.038) but the escape, each one unit, and
// those of its extension table, two units each (the escape and the character).
const std::u32string gsmBasic = U"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
                                U"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
const std::u32string gsmExtension = U"\f^{}\\[~]|€";

struct SinglePartSize {
    std::size_t single;
    std::size_t part;
};
constexpr SinglePartSize gsmSizes{160, 153};
constexpr SinglePartSize ucs2Sizes{70, 67};

// The units of each character, and the parts they fill: a character is never split between two parts.
SmsLaenge Fill(const std::vector<std::size_t>& units, bool ucs2) {
    const auto sizes = ucs2 ? ucs2Sizes : gsmSizes;
    std::size_t total = 0;
    for (const auto count : units)
        total += count;
    if (total <= sizes.single)
        return {ucs2, total, 1};
    std::size_t parts = 1;
    std::size_t inPart = 0;
    for (const auto count : units) {
        if (inPart + count > sizes.part) {
            ++parts;
            inPart = 0;
        }
        inPart += count;
    }
    return {ucs2, total, parts};
}

} // namespace

SmsLaenge MeasureSms(std::string_view text) {
    const auto points = Utf8::CodePoints(text);
    std::vector<std::size_t> gsmUnits;
    bool gsm = true;
    for (const auto point : points) {
        if (gsmBasic.find(point) != std::u32string::npos) {
            gsmUnits.push_back(1);
        } else if (gsmExtension.find(point) != std::u32string::npos) {
            gsmUnits.push_back(2);
        } else {
            gsm = false;
            break;
        }
    }
    if (gsm)
        return Fill(gsmUnits, false);
    std::vector<std::size_t> ucs2Units;
    for (const auto point : points)
        ucs2Units.push_back(point > 0xFFFF ? 2 : 1);
    return Fill(ucs2Units, true);
}
