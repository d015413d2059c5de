#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A named, shareable image; the app's logic tells pictures apart by name only.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, row by row
    // Without rgba: the PNG file itself, decoded where the picture is shown, at the size it is shown at,
    // and only while it is. A banner kept this way costs its file, not its pixels.
    std::string png;
};

using PictureRef = std::shared_ptr<const Picture>;

// A small file may claim a huge picture: codecs refuse larger ones before any memory is taken.
inline bool IsAcceptedPictureSize(long long width, long long height) {
    constexpr long long maxSide = 8192;
    constexpr long long maxPixels = 4096LL * 4096;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    // No picture when the bytes are not a PNG this codec can read.
    virtual std::optional<Picture> DecodePng(std::string_view bytes, std::string name) = 0;
    // A picture that keeps the PNG (Picture::png): only its header is read here, and refused as
    // DecodePng refuses it.
    virtual std::optional<Picture> KeepPng(std::string bytes, std::string name) = 0;
    virtual std::string EncodePng(const Picture& picture) = 0;
};
