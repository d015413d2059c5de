/*
 * Reads and writes PNG pictures through libpng's simplified API. Reading starts with the header
 * and a check of its size; DecodePng then expands the pixels to RGBA, while KeepPng stops there
 * and passes the encoded bytes on. EncodePng goes the other way, from RGBA pixels to PNG bytes.
 * Failures come back as nullopt or an empty string.
 */
#include "platform/sim/SimPictureCodec.h"

#include <cstdint>
#include <png.h>

namespace {

// libpng's simplified API reports errors by its return value, never by longjmp into our frames.
struct ImageGuard {
    png_image image{};
    ImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ImageGuard(const ImageGuard&) = delete;
    ImageGuard& operator=(const ImageGuard&) = delete;
    // Releases what a begun read still holds when a size check returns early.
    ~ImageGuard() { png_image_free(&image); }
};

} // namespace

std::optional<Picture> SimPictureCodec::DecodePng(std::string_view bytes, std::string name) {
    ImageGuard guard;
    auto& image = guard.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // Checked on the header alone, before memory for the pixels is allocated.
    if (!IsAcceptedPictureSize(image.width, image.height))
        return std::nullopt;
    // Set before PNG_IMAGE_SIZE, which depends on it: 2 x 3 pixels in RGBA take 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.name = std::move(name);
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
        return std::nullopt;
    return picture;
}

std::optional<Picture> SimPictureCodec::KeepPng(std::string bytes, std::string name) {
    ImageGuard guard;
    auto& image = guard.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        !IsAcceptedPictureSize(image.width, image.height))
        return std::nullopt;
    return Picture{
        std::move(name), static_cast<int>(image.width), static_cast<int>(image.height), {}, std::move(bytes)};
}

std::string SimPictureCodec::EncodePng(const Picture& picture) {
    // The signs are tested first, since the cast would turn -1 into a huge unsigned number.
    if (picture.width <= 0 || picture.height <= 0 ||
        !IsAcceptedPictureSize(static_cast<std::uint64_t>(picture.width),
                               static_cast<std::uint64_t>(picture.height)))
        return {};
    ImageGuard guard;
    auto& image = guard.image;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (picture.rgba.size() != PNG_IMAGE_SIZE(image))
        return {};
    png_alloc_size_t size = 0;
    // Without a buffer this call only reports the size needed; the second one writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr))
        return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}
