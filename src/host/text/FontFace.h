#pragma once
// One face of a font file, read by FreeType. Knows the glyphs the file covers and renders them
// as coverage bitmaps at a pixel size. Internal to the text library.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Orrin {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Offset of the bitmap's left edge from the pen, and of its top edge above the baseline.
    int left = 0;
    int top = 0;
    float advance = 0;
    /// Rows from the top, one byte of coverage a pixel.
    std::vector<std::uint8_t> pixels;
};

struct FaceMetrics {
    float ascent = 0;
    float descent = 0;  // positive, below the baseline
    float lineHeight = 0;
};

class FontFace {
public:
    /// Throws `Format` when the bytes are no font FreeType can read, `ArgumentRange` for a face
    /// index the file does not have.
    FontFace(std::vector<std::uint8_t> bytes, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    std::string familyName() const;
    bool HasGlyph(char32_t c) const;
    FaceMetrics Metrics(int pixelSize) const;
    /// Renders `c` (or the face's missing-glyph box); bold thickens the outline, italic slants it.
    GlyphBitmap Render(char32_t c, int pixelSize, bool bold, bool italic) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Orrin
