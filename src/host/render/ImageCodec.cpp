/*
 * Turns PNG and JPEG data into 8-bit pixels and back through the stb libraries. stb puts the top
 * row first while callers here hold the bottom row first, so decoding flips its result in place
 * and encoding flips a copy, leaving the caller's pixels untouched. The encoders hand over their
 * output in chunks, which Append gathers in one vector. Failures reach the caller as thrown
 * errors.
 */
#include "host/render/ImageCodec.h"

#include "base/Error.h"
#include "host/render/TextureFormat.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace Orrin {

namespace {

// Swaps rows from the outside in and stops at the middle: with height 5, rows 0 and 4 then 1 and 3
// trade places, and row 2 stays.
void FlipRows(std::uint8_t* pixels, int width, int height, int channels) {
    std::size_t row = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> scratch(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = pixels + row * y;
        std::uint8_t* b = pixels + row * (height - 1 - y);
        std::memcpy(scratch.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, scratch.data(), row);
    }
}

// stb may call this many times for one image, so it adds to the end; `context` is the vector
// passed as `&out`.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<std::uint8_t> TopDown(const std::uint8_t* pixels, int width, int height, int channels) {
    std::vector<std::uint8_t> copy(pixels,
                                   pixels + static_cast<std::size_t>(width) * height * channels);
    FlipRows(copy.data(), width, height, channels);
    return copy;
}

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so a larger span must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Throw(ErrorKind::Format, "the image data is empty or too large");
    }
    auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
        Throw(ErrorKind::Format,
              fmt::format("the image data is not a PNG or JPEG image ({})", stbi_failure_reason()));
    }
    // The header alone gives the size, so it is checked before the pixels are decoded.
    CheckTextureSize(width, height);
    // Grey with alpha (2) widens to 4 and plain grey (1) to 3. stb still reports the file's own
    // count in `channels`, so the code below uses `wanted`.
    int wanted = channels == 2 || channels == 4 ? 4 : 3;
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, wanted);
    if (decoded == nullptr) {
        Throw(ErrorKind::Format,
              fmt::format("the image data is corrupt ({})", stbi_failure_reason()));
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.channels = wanted;
    image.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * wanted);
    stbi_image_free(decoded);
    FlipRows(image.pixels.data(), width, height, wanted);
    return image;
}

std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                    int channels) {
    auto rows = TopDown(pixels, width, height, channels);
    std::vector<std::uint8_t> out;
    if (!stbi_write_png_to_func(Append, &out, width, height, channels, rows.data(),
                                width * channels)) {
        Throw(ErrorKind::IO, "the PNG image could not be written");
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height,
                                     int channels, int quality) {
    auto rows = TopDown(pixels, width, height, channels);
    std::vector<std::uint8_t> out;
    // Quality is clamped, so 0 encodes as 1 and 150 as 100.
    if (!stbi_write_jpg_to_func(Append, &out, width, height, channels, rows.data(),
                                quality < 1     ? 1
                                : quality > 100 ? 100
                                                : quality)) {
        Throw(ErrorKind::IO, "the JPEG image could not be written");
    }
    return out;
}

}  // namespace Orrin
