#include "platform/sim/SimPictureCodec.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<std::uint8_t>;

// Two pixels, red and blue, as an 8-bit palette PNG.
const std::string
    PalettePng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00"
               "\x00\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\xff"
               "\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60"
               "\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
               "\x60\x82",
               86);
// Two pixels, black and white, as a 16-bit grey PNG.
const std::string
    Grey16Png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00"
              "\x00\x00\x01\x10\x00\x00\x00\x00\x81\xd9\xfc\x15\x00\x00\x00\x0d\x49\x44\x41\x54\x78"
              "\x9c\x63\x60\x60\xf8\xff\x1f\x00\x03\x02\x01\xff\xe6\x77\x0b\xae\x00\x00\x00\x00\x49"
              "\x45\x4e\x44\xae\x42\x60\x82",
              70);

} // namespace

TEST(SimPictureCodec, EncodedPixelsDecodeUnchanged) {
    SimPictureCodec codec;
    const Picture picture{"Optik", 2, 2, {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 250, 251, 252, 253}, {}};
    const auto png = codec.EncodePng(picture);
    const auto decoded = codec.DecodePng(png, "Optik");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "Optik");
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, picture.rgba);
    // Pixels that do not fill the size are no picture to encode.
    EXPECT_TRUE(codec.EncodePng({"Kaputt", 2, 2, {1, 2, 3}, {}}).empty());
}

TEST(SimPictureCodec, OtherColourTypesAndDepthsComeOutAsEightBitRgba) {
    SimPictureCodec codec;
    const auto palette = codec.DecodePng(PalettePng, "p");
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->rgba, (Pixels{255, 0, 0, 255, 0, 0, 255, 255}));
    const auto grey = codec.DecodePng(Grey16Png, "g");
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->rgba, (Pixels{0, 0, 0, 255, 255, 255, 255, 255}));
}

TEST(SimPictureCodec, GarbageAndTruncatedFilesAreNoPicture) {
    SimPictureCodec codec;
    std::string huge = PalettePng.substr(0, 33);
    // A header that claims 100000 x 100000 pixels (its checksum no longer matches either).
    huge[16] = '\x00', huge[17] = '\x01', huge[18] = '\x86', huge[19] = '\xa0';
    huge[20] = '\x00', huge[21] = '\x01', huge[22] = '\x86', huge[23] = '\xa0';
    // Cut in the signature, the header and the image data.
    for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), PalettePng.substr(0, 8),
                                     PalettePng.substr(0, 40), PalettePng.substr(0, 60), huge})
        EXPECT_FALSE(codec.DecodePng(bytes, "x")) << bytes.size() << " bytes";
}
