#include "platform/qt/QtPictureCodec.h"

#include "platform/qt/PictureImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace {

std::size_t RowBytes(int width) {
    return static_cast<std::size_t>(width) * 4;
}

// A PNG in memory, read by Qt's own PNG handler: asking the format plugins first would load every one
// of them.
class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : data_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        , buffer_(&data_)
        , reader_(&buffer_, "PNG") {
        buffer_.open(QIODevice::ReadOnly);
        reader_.setAutoDetectImageFormat(false);
    }
    // The size the header claims, read before any pixel; none when it is no size this app accepts.
    std::optional<QSize> AcceptedSize() {
        const QSize claimed = reader_.size();
        if (!IsAcceptedPictureSize(claimed.width(), claimed.height()))
            return std::nullopt;
        return claimed;
    }
    QImage Read() { return reader_.read(); }

private:
    QByteArray data_;
    QBuffer buffer_;
    QImageReader reader_;
};

} // namespace

std::optional<Picture> QtPictureCodec::DecodePng(std::string_view bytes, std::string name) {
    PngReader reader(bytes);
    const auto claimed = reader.AcceptedSize();
    if (!claimed)
        return std::nullopt;
    const QImage decoded = reader.Read();
    if (decoded.isNull() || decoded.size() != *claimed)
        return std::nullopt;
    const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
    Picture picture;
    picture.name = std::move(name);
    picture.width = rgba.width();
    picture.height = rgba.height();
    const std::size_t rowBytes = RowBytes(rgba.width());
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
