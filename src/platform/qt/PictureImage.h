#pragma once

#include "platform/PictureCodec.h"

#include <QImage>

// A picture's RGBA pixels seen as a QImage without copying them. Null when the pixels do not match the
// picture's size or the size is refused.
// This one reads the picture's own bytes, so it is used only while the picture lives.
QImage BorrowedPictureImage(const Picture& picture);
// This one keeps the shared picture alive for as long as the image or any copy of it lives.
QImage SharedPictureImage(PictureRef picture);
// A picture that keeps its PNG (Picture::png) decoded to fit into `requested` with its aspect kept, never
// larger than its own size; at its own size when no size is asked for. Null for bytes that are no PNG.
QImage DecodedPictureImage(const Picture& picture, QSize requested);
