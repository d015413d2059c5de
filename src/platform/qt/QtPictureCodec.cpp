/*
 * Converts between PNG bytes and Picture. DecodePng unpacks the pixels as RGBA, while KeepPng
 * takes only the size and passes the PNG bytes on as they came; both give nothing unless PngReader
 * accepts a size first. EncodePng goes the other way and answers a failure with an empty string.
 */
#include "platform/qt/QtPictureCodec.h"

#include "platform/qt/PictureImage.h"
#include "platform/qt/PngReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace {

std::size_t RowBytes(int width) {
    // Widened before the multiplication, so the product is not formed in int.
    return static_cast<std::size_t>(width) * 4;
}

} // namespace

std::optional<Picture> QtPictureCodec::DecodePng(std::string_view bytes, std::string name) {
    PngReader reader(bytes);
    const auto claimed = reader.AcceptedSize();
    if (!claimed)
        return std::nullopt;
    const QImage decoded = reader.Read();
    // The decoded image must have the size that was accepted, because the buffer below is sized
    // from the image itself.
    if (decoded.isNull() || decoded.size() != *claimed)
        return std::nullopt;
    const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
    Picture picture;
    picture.name = std::move(name);
    picture.width = rgba.width();
    picture.height = rgba.height();
    const std::size_t rowBytes = RowBytes(rgba.width());
    // A 3 by 2 picture has rows of 12 bytes and gets 24 in all, with row 1 copied to offset 12.
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba.height()));
    // QImage may pad its rows; the picture's rows follow each other without a gap.
    for (int row = 0; row < rgba.height(); ++row)
        std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(row), rgba.constScanLine(row),
                    rowBytes);
    return picture;
}

std::optional<Picture> QtPictureCodec::KeepPng(std::string bytes, std::string name) {
    const auto claimed = PngReader(bytes).AcceptedSize();
    if (!claimed)
        return std::nullopt;
    return Picture{std::move(name), claimed->width(), claimed->height(), {}, std::move(bytes)};
}

std::string QtPictureCodec::EncodePng(const Picture& picture) {
    const QImage image = BorrowedPictureImage(picture);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        return {};
    return png.toStdString();
}
