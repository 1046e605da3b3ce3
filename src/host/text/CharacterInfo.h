#pragma once
// What a font tells of one prepared glyph: its metrics in pixels at a size and its corners in the
// font's atlas.
#include "base/math/Vector.h"

namespace Orrin {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    /// Pen advance in pixels.
    float advance = 0;
    /// The glyph's box relative to the pen on the baseline, y up.
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;

    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

}  // namespace Orrin
