/*
 * Answers size and name questions about pixel formats through plain switches that hold no state,
 * and throws for texture sides that are out of range.
 */
#include "host/render/TextureFormat.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Orrin {

bool IsCompressed(TextureFormat format) {
    return format == TextureFormat::ETC2_RGB || format == TextureFormat::ETC2_RGBA8;
}

// Widened to size_t before multiplying, so that the products are not worked out in int. Expects
// sides of zero or more, since the casts turn a negative one into a huge count.
std::size_t LevelSize(TextureFormat format, int width, int height) {
    auto w = static_cast<std::size_t>(width);
    auto h = static_cast<std::size_t>(height);
    switch (format) {
        case TextureFormat::Alpha8:
        case TextureFormat::R8:
            return w * h;
        case TextureFormat::RG16:
            return w * h * 2;
        case TextureFormat::RGB24:
            return w * h * 3;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::RFloat:
            return w * h * 4;
        case TextureFormat::RGBAFloat:
            return w * h * 16;
        case TextureFormat::ETC2_RGB:
            // A 4 x 4 block is stored whole even when the image covers part of it, so both sides
            // round up: 5 x 3 pixels need 2 x 1 blocks, 16 bytes here and 32 for ETC2_RGBA8.
            return ((w + 3) / 4) * ((h + 3) / 4) * 8;
        case TextureFormat::ETC2_RGBA8:
            return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn when a new format has no case.
    return 0;
}

std::string_view FormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return "Alpha8";
        case TextureFormat::R8:
            return "R8";
        case TextureFormat::RG16:
            return "RG16";
        case TextureFormat::RGB24:
            return "RGB24";
        case TextureFormat::RGBA32:
            return "RGBA32";
        case TextureFormat::ARGB32:
            return "ARGB32";
        case TextureFormat::RFloat:
            return "RFloat";
        case TextureFormat::RGBAFloat:
            return "RGBAFloat";
        case TextureFormat::ETC2_RGB:
            return "ETC2_RGB";
        case TextureFormat::ETC2_RGBA8:
            return "ETC2_RGBA8";
    }
    return "unknown";
}

void CheckTextureSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        ThrowArgumentRange("size",
                           fmt::format("a texture of {} x {} pixels: each side must be from "
                                       "1 to {}",
                                       width, height, kMaxTextureSize));
    }
}

}  // namespace Orrin
