/*
 * Makes a QImage from a Picture by wrapping its RGBA bytes in place, once their count matches the
 * size, or by decoding its PNG through PngReader.
 */
#include "platform/qt/PictureImage.h"

#include "platform/qt/PngReader.h"

#include <cstddef>
#include <utility>

namespace {

qsizetype RowBytes(const Picture& picture) {
    return static_cast<qsizetype>(picture.width) * 4;
}

bool PixelsFitSize(const Picture& picture) {
    // A 10 × 5 picture needs exactly 10 * 4 * 5 = 200 bytes; with fewer, QImage would read past
    // the end.
    return IsAcceptedPictureSize(picture.width, picture.height) &&
           picture.rgba.size() == static_cast<std::size_t>(RowBytes(picture) * picture.height);
}

void ReleasePicture(void* picture) {
    delete static_cast<PictureRef*>(picture);
}

} // namespace

QImage BorrowedPictureImage(const Picture& picture) {
    if (!PixelsFitSize(picture))
        return {};
    return QImage(picture.rgba.data(), picture.width, picture.height, RowBytes(picture),
                  QImage::Format_RGBA8888);
}

QImage DecodedPictureImage(const Picture& picture, QSize requested) {
    PngReader reader(picture.png);
    const auto own = reader.AcceptedSize();
    if (!own)
        return {};
    // Only ever shrinks: a 400 × 200 PNG asked for at 300 × 300 is bounded to 300 × 200, then
    // fitted to 300 × 150.
    if (requested.width() > 0 && requested.height() > 0 &&
        (requested.width() < own->width() || requested.height() < own->height()))
        reader.ScaleTo(own->scaled(requested.boundedTo(*own), Qt::KeepAspectRatio));
    return reader.Read();
}

QImage SharedPictureImage(PictureRef picture) {
    if (!picture || !PixelsFitSize(*picture))
        return {};
    const Picture& pixels = *picture;
    // QImage calls ReleasePicture when its last copy goes, which deletes this heap-held reference.
    return QImage(pixels.rgba.data(), pixels.width, pixels.height, RowBytes(pixels), QImage::Format_RGBA8888,
                  ReleasePicture, new PictureRef(std::move(picture)));
}
