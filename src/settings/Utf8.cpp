/*
 * Steps through UTF-8 text one character at a time. CharacterLength judges the character at the
 * start, and both IsValid and CodePoints advance by its result. At a 0 the first stops with false,
 * while the second replaces one byte and goes on.
 */
#include "settings/Utf8.h"

namespace Utf8 {

std::size_t CharacterLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The range the second byte must lie in excludes overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // E0 80 80 would be an overlong U+0000, and ED A0 80 the surrogate U+D800.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size is tested first, so byte(1) is never read past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        const auto length = CharacterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const auto length = CharacterLength(text);
        if (length == 0) {
            points += U'\uFFFD';
            // Drops a single byte, so a valid character right after a broken one is still found.
            text.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[0]);
        // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3 and the mask
        // 0x0F, giving 2; the next bytes make it 0x82, then 0x20AC.
        auto point = static_cast<char32_t>(length == 1 ? lead : lead & (0x7Fu >> length));
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        points += point;
        text.remove_prefix(length);
    }
    return points;
}

} // namespace Utf8
