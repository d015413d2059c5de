#pragma once

#include "platform/PictureCodec.h"

// Real PNG files through libpng, so tests handle real pictures and real garbage.
class SimPictureCodec : public PictureCodec {
public:
    // Any colour type and bit depth comes out as 8-bit RGBA.
    std::optional<Picture> DecodePng(std::string_view bytes, std::string name) override;
    std::optional<Picture> KeepPng(std::string bytes, std::string name) override;
    // Empty when the picture's pixels do not match its size.
    std::string EncodePng(const Picture& picture) override;
};
