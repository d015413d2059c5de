/*
 * Paints a banner pixel by pixel into an RGB buffer, then has libpng's simplified API encode it in
 * memory. A pixel's value depends only on its position and the given colour, so equal colours give
 * equal pictures.
 */
#include "contentserver/BannerPicture.h"

#include <cstring>
#include <png.h>
#include <vector>

namespace {

constexpr int FrameWidth = 6;
constexpr int StripeWidth = 24;

// Goes half the way to 255, so the sum cannot overflow: 40 becomes 147, and 255 stays 255.
std::uint8_t Lighter(std::uint8_t component) {
    return static_cast<std::uint8_t>(component + (255 - component) / 2);
}

BannerColour PixelColour(BannerColour colour, int x, int y) {
    if (x < FrameWidth || y < FrameWidth || x >= BannerWidth - FrameWidth || y >= BannerHeight - FrameWidth)
        return {40, 40, 40};
    // x + y is constant along a diagonal: sums 24 to 47 give 1, the lighter shade, and 48 to 71
    // give 2, the plain colour.
    if ((x + y) / StripeWidth % 2 == 0)
        return colour;
    return {Lighter(colour.red), Lighter(colour.green), Lighter(colour.blue)};
}

} // namespace

std::optional<std::string> MakeBannerPng(BannerColour colour) {
    constexpr std::size_t rowBytes = 3 * BannerWidth;
    std::vector<std::uint8_t> pixels(rowBytes * BannerHeight);
    for (int y = 0; y < BannerHeight; ++y) {
        for (int x = 0; x < BannerWidth; ++x) {
            const auto pixel = PixelColour(colour, x, y);
            auto* target = &pixels[static_cast<std::size_t>(y) * rowBytes + 3 * static_cast<std::size_t>(x)];
            target[0] = pixel.red;
            target[1] = pixel.green;
            target[2] = pixel.blue;
        }
    }
    png_image image;
    // libpng expects the structure zeroed before the version and the other fields are set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = BannerWidth;
    image.height = BannerHeight;
    image.format = PNG_FORMAT_RGB;
    // The first call asks for the size the encoded picture needs.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return std::nullopt;
    std::string encoded(size, '\0');
    const bool written =
        png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), 0, nullptr);
    png_image_free(&image);
    if (!written)
        return std::nullopt;
    // The second call leaves the number of bytes written in size.
    encoded.resize(size);
    return encoded;
}
