/*
 * Checks QtPictureCodec on its own and against SimPictureCodec, so that both read the same pixels
 * from the same file and refuse the same ones. Pictures go through encoding and decoding, and
 * files that Qt's own image writer makes supply other colour types and sizes at the limits.
 * KeepPng is checked on both codecs, as it stores the file instead of its pixels.
 */
#include "platform/qt/QtPictureCodec.h"

#include "platform/sim/SimPictureCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Six pixels of four bytes, RGBA, row by row. The alphas 0, 1, 128 and 253 would expose a detour
// over premultiplied colours: the pixel 7, 8, 9 with alpha 0 would lose its colour.
const Picture Sample{
    "Optik",
    3,
    2,
    {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 250, 251, 252, 253, 200, 100, 50, 1, 0, 0, 0, 255},
    {}};

// A PNG written by Qt itself, so the file is valid whatever size it claims.
std::string PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(image);
    return png.toStdString();
}

// The large pictures are made as Grayscale8, which needs one byte per pixel: about 16 MB for 4096
// x 4096 instead of 64 MB.
QImage Filled(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

TEST(QtPictureCodec, EncodedPixelsDecodeUnchangedAndMismatchedPixelsAreNotEncoded) {
    QtPictureCodec codec;
    const auto decoded = codec.DecodePng(codec.EncodePng(Sample), "Optik");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "Optik");
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, Sample.rgba);

    // Two by two pixels need 16 bytes and only 3 are there. The empty picture below has matching
    // sizes but nothing to encode.
    EXPECT_TRUE(codec.EncodePng({"Kaputt", 2, 2, {1, 2, 3}, {}}).empty());
    EXPECT_TRUE(codec.EncodePng({"Leer", 0, 0, {}, {}}).empty());
}

// Each codec reads the other's file, because a mistake made alike in encoding and decoding would
// go unnoticed within one codec.
TEST(QtPictureCodec, ReadsWhatTheDeterministicCodecWritesAndTheOtherWayRound) {
    QtPictureCodec qt;
    SimPictureCodec sim;
    const auto fromSim = qt.DecodePng(sim.EncodePng(Sample), "a");
    ASSERT_TRUE(fromSim);
    EXPECT_EQ(fromSim->rgba, Sample.rgba);
    const auto fromQt = sim.DecodePng(qt.EncodePng(Sample), "b");
    ASSERT_TRUE(fromQt);
    EXPECT_EQ(fromQt->rgba, Sample.rgba);
}

TEST(QtPictureCodec, OtherColourTypesComeOutAsTheDeterministicCodecReadsThem) {
    QImage palette(2, 1, QImage::Format_Indexed8);
    // The second colour is partly transparent, so its alpha has to be taken from the palette.
    palette.setColorTable({qRgb(255, 0, 0), qRgba(0, 0, 255, 77)});
    palette.setPixel(0, 0, 0);
    palette.setPixel(1, 0, 1);
    QImage grey(2, 1, QImage::Format_Grayscale8);
    grey.setPixel(0, 0, qRgb(30, 30, 30));
    grey.setPixel(1, 0, qRgb(220, 220, 220));
    const struct {
        const char* name;
        QImage image;
    } cases[] = {{"palette", palette},
                 {"grey", grey},
                 {"rgb", Filled(3, 2, QImage::Format_RGB888)},
                 {"argb", Filled(2, 3, QImage::Format_ARGB32)}};
    QtPictureCodec qt;
    SimPictureCodec sim;
    for (const auto& [name, image] : cases) {
        const std::string png = PngOf(image);
        const auto expected = sim.DecodePng(png, name);
        const auto decoded = qt.DecodePng(png, name);
        ASSERT_TRUE(expected) << name;
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->width, image.width()) << name;
        EXPECT_EQ(decoded->height, image.height()) << name;
        EXPECT_EQ(decoded->rgba, expected->rgba) << name;
    }
}

TEST(QtPictureCodec, GarbageTruncatedFilesAndHugeSizesAreNoPicture) {
    QtPictureCodec codec;
    const std::string png = codec.EncodePng(Sample);
    // The first 8 bytes are the PNG signature. At 20 bytes the header chunk has its length, type
    // and width, but no height yet. The closing chunk is 12 bytes long, so cutting off 20 reaches
    // into the one before it. The last two are sound files, each one column wider than what is
    // accepted below.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"html", "<html>404</html>"},
                 {"signature only", png.substr(0, 8)},
                 {"cut in the header", png.substr(0, 20)},
                 {"cut in the image data", png.substr(0, png.size() - 20)},
                 {"too wide", PngOf(Filled(8193, 1, QImage::Format_Grayscale8))},
                 {"too many pixels", PngOf(Filled(4097, 4096, QImage::Format_Grayscale8))}};
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(codec.DecodePng(bytes, "x")) << name;

    // The largest sizes that pass: 8192 on a side, and 4096 x 4096 = 16,777,216 pixels. One more
    // column is refused above.
    for (const auto& [width, height] : {std::pair{8192, 1}, std::pair{4096, 4096}})
        EXPECT_TRUE(codec.DecodePng(PngOf(Filled(width, height, QImage::Format_Grayscale8)), "x"))
            << width << " x " << height;
}

// A kept PNG is its file and the size its header gives: the pixels are decoded where it is shown. Both
// codecs refuse what is no PNG header, or one of a refused size.
TEST(QtPictureCodec, BothCodecsKeepAPngByItsHeaderAndRefuseWhatDecodingRefusesThere) {
    QtPictureCodec qt;
    SimPictureCodec sim;
    const std::string png = PngOf(Filled(5, 3, QImage::Format_RGB888));
    for (PictureCodec* codec : std::initializer_list<PictureCodec*>{&qt, &sim}) {
        const auto kept = codec->KeepPng(png, "Optik");
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::tie(kept->name, kept->width, kept->height, kept->png),
                  std::make_tuple(std::string("Optik"), 5, 3, png));
        // No pixels yet: they would take 5 x 3 x 4 = 60 bytes.
        EXPECT_TRUE(kept->rgba.empty());
        // A file cut in its image data is not among these, since only the header is judged here.
        for (const auto& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, 20),
                                  PngOf(Filled(8193, 1, QImage::Format_Grayscale8)),
                                  PngOf(Filled(4097, 4096, QImage::Format_Grayscale8))})
            EXPECT_FALSE(codec->KeepPng(bytes, "x")) << bytes.size() << " bytes";
    }
}
