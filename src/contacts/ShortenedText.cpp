/*
 * Shortens UTF-8 text to a length counted in UTF-16 units. One pass steps through the characters,
 * summing units and remembering the last byte offset that still fits the kept part.
 */
#include "contacts/ShortenedText.h"

namespace {

struct Utf8Character {
    std::size_t bytes;
    std::size_t utf16Units;
};

// A malformed byte counts as one character of one unit, as a decoder's replacement would.
Utf8Character CharacterAt(std::string_view text, std::size_t offset) {
    // `offset` must be below text.size(). The top bits of the first byte give the length: 0xC3 >>
    // 5 is 6, so two bytes.
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    if (offset + length > text.size())
        return {1, 1};
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80)
            return {1, 1};
    return {length, length == 4 ? 2U : 1U};
}

} // namespace

std::string ShortenedText(std::string_view text, std::size_t maxLength, std::size_t keptLength) {
    std::size_t units = 0;
    std::size_t keptBytes = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto character = CharacterAt(text, offset);
        offset += character.bytes;
        units += character.utf16Units;
        // The sum only grows, so keptBytes stays put once keptLength is passed. With 22 kept, 21
        // letters and a four-byte character make 23 units, and the cut stays at byte 21.
        if (units <= keptLength)
            keptBytes = offset;
    }
    if (units <= maxLength)
        return std::string(text);
    return std::string(text.substr(0, keptBytes)) + "...";
}
