#pragma once

#include "platform/PictureCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <optional>
#include <string_view>

// A PNG in memory, read by Qt's own PNG handler: asking the format plugins first would load every one
// of them. The bytes are read in place, so they must outlive the reader.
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
    // Read decodes straight to `size`, not to the PNG's own size first.
    void ScaleTo(QSize size) { reader_.setScaledSize(size); }
    QImage Read() { return reader_.read(); }

private:
    QByteArray data_;
    QBuffer buffer_;
    QImageReader reader_;
};
