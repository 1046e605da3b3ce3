#pragma once
// PNG and JPEG in and out of 8-bit pixels, rows from the bottom.
#include <cstdint>
#include <span>
#include <vector>

namespace Orrin {

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // 3 or 4
    std::vector<std::uint8_t> pixels;
};

/// Throws `Format` with the reason when the bytes are not a whole PNG or JPEG image.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);
/// `channels` of 1 to 4 per pixel, rows from the bottom.
std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                    int channels);
std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height,
                                     int channels, int quality);

}  // namespace Orrin
