/*
 * Checks IsWholePng with one encoded picture and damaged copies of it: everything up to the end
 * chunk must be intact, and bytes after that are ignored.
 */
#include "ads/PngChunks.h"

#include "platform/sim/SimPictureCodec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(PngChunks, AFileIsWholeWithEveryChunkItsChecksumAndTheEnd) {
    SimPictureCodec codec;
    // 3 times 2 pixels at 4 bytes each make the 24.
    const std::string png = codec.EncodePng({"x", 3, 2, std::vector<std::uint8_t>(24, 90), {}});
    std::string flipped = png;
    flipped[png.size() / 2] ^= 0x01;
    // The first 33 bytes are the 8-byte signature and the 25-byte header chunk, 13 of them data;
    // the last 12 are the end chunk, which carries no data.
    std::string noData = png.substr(0, 33) + png.substr(png.size() - 12); // the header, then the end
    const struct {
        const char* name;
        std::string bytes;
        bool whole;
    } cases[] = {{"as written", png, true},
                 {"bytes after the end", png + "trailing", true},
                 {"empty", "", false},
                 {"html", "<html>404</html>", false},
                 {"signature only", png.substr(0, 8), false},
                 {"cut in the image data", png.substr(0, png.size() - 16), false},
                 {"cut in the end chunk", png.substr(0, png.size() - 2), false},
                 {"a bit flipped", flipped, false},
                 {"no image data", noData, false},
                 {"no header first", png.substr(0, 8) + png.substr(33), false}};
    for (const auto& [name, bytes, whole] : cases)
        EXPECT_EQ(IsWholePng(bytes), whole) << name;
}
