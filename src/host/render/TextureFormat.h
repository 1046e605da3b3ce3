#pragma once
// The pixel formats of textures and render textures.
#include <cstddef>
#include <string_view>

namespace Orrin {

enum class TextureFormat {
    Alpha8,
    R8,
    RG16,
    RGB24,
    RGBA32,
    ARGB32,  // bytes in the order alpha, red, green, blue
    RFloat,
    RGBAFloat,
    ETC2_RGB,    // compressed, 4 x 4 blocks; raw bytes only
    ETC2_RGBA8,  // compressed, 4 x 4 blocks; raw bytes only
};

enum class RenderTextureFormat { ARGB32, Depth, R8, Default = ARGB32 };

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// The largest width or height a texture may have.
inline constexpr int kMaxTextureSize = 8192;

bool IsCompressed(TextureFormat format);
/// Bytes of one mip level of the given size.
std::size_t LevelSize(TextureFormat format, int width, int height);
std::string_view FormatName(TextureFormat format);

/// Throws `ArgumentRange` naming the texture unless both sizes are from 1 to `kMaxTextureSize`.
void CheckTextureSize(int width, int height);

}  // namespace Orrin
