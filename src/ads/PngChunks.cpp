/*
 * Walks the chunks of a PNG from the signature to the end chunk, checking each length against the
 * bytes left and each checksum against a table-driven CRC-32. The first failure ends the walk.
 */
#include "ads/PngChunks.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

// Entry n is the CRC register after the eight bit steps of byte n, so Crc can take a whole byte
// per lookup.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t Crc(std::string_view bytes) {
    static constexpr auto table = CrcTable();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

// Reads the first four bytes, highest first: 00 00 01 02 gives 258.
std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

bool IsWholePng(std::string_view bytes) {
    if (!bytes.starts_with(signature))
        return false;
    bool header = false;
    bool imageData = false;
    // A chunk takes at least 12 bytes: length, type and checksum, four each. `at` never passes the
    // size, so the subtraction cannot wrap.
    for (std::size_t at = signature.size(); bytes.size() - at >= 12;) {
        const std::size_t length = BigEndian(bytes.substr(at, 4));
        // Compared by subtraction, so a huge length cannot overflow a sum. With 20 bytes left, a
        // length of 8 fits and 9 is cut.
        if (length > bytes.size() - at - 12)
            return false; // cut
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        // The checksum covers type and data but not the length field.
        if (Crc(typeAndData) != BigEndian(bytes.substr(at + 8 + length, 4)))
            return false;
        const std::string_view type = typeAndData.substr(0, 4);
        if (!header && type != "IHDR")
            return false;
        header = true;
        imageData = imageData || type == "IDAT";
        if (type == "IEND")
            return imageData; // what follows the end is no part of the picture
        at += 12 + length;
    }
    // The bytes ran out before an end chunk.
    return false;
}
