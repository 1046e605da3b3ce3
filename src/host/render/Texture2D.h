#pragma once
// A texture made from pixels: readable on the CPU, uploaded by `Apply`, loaded from and saved
// to PNG and JPEG. Rows start at the bottom: pixel (0, 0) is the lower-left corner.
//
// Sizes from 1 to `kMaxTextureSize` are taken; others throw `ArgumentRange`. A corrupt image
// throws `Format` and leaves the texture as it was.
#include "base/math/Color.h"
#include "host/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orrin {

class Texture2D final : public Texture {
    ORRIN_OBJECT(Texture2D, Texture)

public:
    static Shared<Texture2D> Create(int width, int height,
                                    TextureFormat format = TextureFormat::RGBA32,
                                    bool mipChain = true);
    ~Texture2D() override;

    TextureFormat format() const { return m_format; }
    int mipmapCount() const override { return m_mipCount; }
    bool isReadable() const { return m_readable; }

    /// Changes size, format and mips; the pixels become transparent black.
    void Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    /// Pixel access. Coordinates are clamped to the level; compressed formats throw
    /// `NotSupported`, a texture made unreadable throws `InvalidOperation`.
    Color GetPixel(int x, int y, int mipLevel = 0) const;
    void SetPixel(int x, int y, Color color, int mipLevel = 0);
    /// Bilinear sample at normalised coordinates, clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels(int mipLevel = 0) const;
    /// Takes exactly width x height of the level, row by row from the bottom.
    void SetPixels(std::span<const Color> colors, int mipLevel = 0);
    std::vector<Color32> GetPixels32(int mipLevel = 0) const;
    void SetPixels32(std::span<const Color32> colors, int mipLevel = 0);

    /// Sends the pixels to the GPU, first making the smaller levels from the first when asked.
    /// An unreadable texture keeps no copy of its pixels afterwards.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    /// All mip levels, largest first, in the texture's own format.
    std::vector<std::uint8_t> GetRawTextureData() const;
    /// Takes the bytes of every level; throws `Argument` when the size is not exactly that.
    void LoadRawTextureData(std::span<const std::uint8_t> bytes);

    /// Replaces size and pixels with a PNG or JPEG image (RGBA32 for images with alpha, RGB24
    /// otherwise) and uploads it.
    void LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false);
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    /// Copies a rectangle of the current drawing target into the pixels at (x, y).
    void ReadPixels(int sourceX, int sourceY, int width, int height, int x, int y,
                    bool recalculateMipmaps = true);

private:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    unsigned UploadGpu() override;
    void ReleaseGpu() override;
    void Allocate();
    void CheckReadable() const;
    std::size_t LevelOffset(int level) const;
    int LevelWidth(int level) const;
    int LevelHeight(int level) const;
    void CheckLevel(int level) const;
    void BuildMipmaps();

    TextureFormat m_format;
    bool m_mipChain;
    int m_mipCount = 1;
    bool m_readable = true;
    bool m_dirty = true;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace Orrin
