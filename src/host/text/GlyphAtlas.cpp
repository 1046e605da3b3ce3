/*
 * Copies each bitmap into a pixel buffer in memory, left to right along a row until the pen has to
 * move to the next row, and enlarges the buffer when space runs out. Add, Grow and Clear set
 * m_dirty; new glyph pixels reach the texture only in Flush, so Flush has to run before the
 * texture is drawn with. The buffer, the texture and m_width by m_height must stay one common
 * size.
 */
#include "host/text/GlyphAtlas.h"

#include "host/render/Texture2D.h"

#include <algorithm>

namespace Orrin {

namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas() {
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height * 4, 0);
    m_texture = Texture2D::Create(m_width, m_height, TextureFormat::RGBA32, false);
    m_texture->setName("Font Texture");
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    std::fill(m_pixels.begin(), m_pixels.end(), 0);
    // Restarting at 1 rather than 0 is what keeps glyphs off the pixel at (0, 0).
    m_penX = 1;
    m_penY = 1;
    m_rowHeight = 0;
    m_dirty = true;
}

bool GlyphAtlas::Grow() {
    if (m_width >= kMaxSize && m_height >= kMaxSize) {
        return false;
    }
    // Taller first: the rows already placed keep their pixels and only the new space is empty.
    int newWidth = m_width;
    int newHeight = m_height;
    // The sizes go 256 x 256, 256 x 512, 512 x 512 and so on. Pixel rectangles returned earlier
    // stay right, but coordinates divided by the old size do not.
    if (m_height <= m_width) {
        newHeight *= 2;
    } else {
        newWidth *= 2;
    }
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newHeight * 4, 0);
    // A doubled width moves the start of each row: row 1 goes from byte 1024 to byte 2048 when 256
    // becomes 512.
    for (int row = 0; row < m_height; ++row) {
        std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(row) * m_width * 4, m_width * 4,
                    grown.begin() + static_cast<std::ptrdiff_t>(row) * newWidth * 4);
    }
    m_pixels = std::move(grown);
    m_width = newWidth;
    m_height = newHeight;
    m_texture->Reinitialize(m_width, m_height, TextureFormat::RGBA32, false);
    m_dirty = true;
    return true;
}

std::optional<Rect> GlyphAtlas::Add(int width, int height,
                                    std::span<const std::uint8_t> rowsFromTop) {
    if (width <= 0 || height <= 0) {
        // An empty bitmap counts as placed and uses no space, unlike the nullopt of a full atlas.
        return Rect{0, 0, 0, 0};
    }
    // The longest side that passes is 4094: pen at 1, the bitmap and one pixel of padding make
    // 4096.
    if (width + 2 * kPadding > kMaxSize || height + 2 * kPadding > kMaxSize) {
        return std::nullopt;
    }
    for (;;) {
        if (m_penX + width + kPadding > m_width) {
            m_penX = 1;
            m_penY += m_rowHeight + kPadding;
            m_rowHeight = 0;
        }
        if (m_penX + width + kPadding <= m_width && m_penY + height + kPadding <= m_height) {
            break;
        }
        if (!Grow()) {
            return std::nullopt;
        }
    }
    int x0 = m_penX;
    int y0 = m_penY;
    for (int row = 0; row < height; ++row) {
        // Rows come from the top; the texture's rows start at the bottom.
        int y = y0 + (height - 1 - row);
        std::uint8_t* out = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + x0) * 4;
        const std::uint8_t* in = rowsFromTop.data() + static_cast<std::size_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            out[x * 4 + 0] = 255;
            out[x * 4 + 1] = 255;
            out[x * 4 + 2] = 255;
            out[x * 4 + 3] = in[x];
        }
    }
    m_penX += width + kPadding;
    m_rowHeight = std::max(m_rowHeight, height);
    m_dirty = true;
    return Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(width),
                static_cast<float>(height)};
}

void GlyphAtlas::Flush() {
    if (!m_dirty) {
        return;
    }
    m_texture->LoadRawTextureData(m_pixels);
    m_texture->Apply(false);
    m_dirty = false;
}

}  // namespace Orrin
