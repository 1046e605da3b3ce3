#pragma once
// Packs glyph bitmaps into rows of one RGBA texture (white, coverage in alpha). The texture
// starts small and doubles up to `kMaxSize` a side; the pixel at (0, 0) is always transparent.
// Internal to the text library.
#include "base/Handle.h"
#include "base/math/Rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orrin {

class Texture2D;

class GlyphAtlas {
public:
    static constexpr int kStartSize = 256;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();
    ~GlyphAtlas();

    /// Places a `width` x `height` bitmap (rows from the top) and returns its pixel rectangle,
    /// growing the texture when needed; empty when even the largest texture is full.
    std::optional<Rect> Add(int width, int height, std::span<const std::uint8_t> rowsFromTop);
    /// Empties the atlas, keeping its size.
    void Clear();
    /// Sends changed pixels to the texture.
    void Flush();

    const Shared<Texture2D>& texture() const { return m_texture; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    bool Grow();

    Shared<Texture2D> m_texture;
    int m_width = kStartSize;
    int m_height = kStartSize;
    std::vector<std::uint8_t> m_pixels;  // RGBA rows from the bottom
    int m_penX = 1;
    int m_penY = 1;
    int m_rowHeight = 0;
    bool m_dirty = true;
};

}  // namespace Orrin
