#pragma once
// Lays a text out into quads, lines and character entries.
//
// Every UTF-16 unit of the text owns four vertices in order top-left, top-right, bottom-right,
// bottom-left; tag characters, the second half of a pair, blanks and characters on truncated
// lines get four vertices at one point. Four more vertices follow for the end position, which
// meshes drop, and the character entries hold one more entry than the text has units. Each line
// records its first character, its height and its top, in pixels (layout units times the scale
// factor).
//
// Lines break where Unicode line breaking allows (so ideographs wrap without blanks and no line
// starts with a closing mark), and inside a word only when the word alone is wider than the area.
#include "base/math/Rect.h"
#include "host/text/TextGenerationSettings.h"
#include "host/text/UIVertex.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

struct UICharInfo {
    /// Left edge of the character on its line's top, in pixels.
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;
    int height = 0;
    float topY = 0;
    float leading = 0;
};

class TextGenerator {
public:
    /// Lays out `text` (UTF-8; malformed bytes show as U+FFFD). Without a font it makes nothing
    /// and returns false.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// Forgets the last layout: no vertices, characters or lines.
    void Clear();

    const std::vector<UIVertex>& verts() const { return m_verts; }
    const std::vector<UICharInfo>& characters() const { return m_chars; }
    const std::vector<UILineInfo>& lines() const { return m_lines; }
    int vertexCount() const { return static_cast<int>(m_verts.size()); }
    int characterCount() const { return static_cast<int>(m_chars.size()); }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// Characters that were laid on a shown line.
    int characterCountVisible() const { return m_visible; }
    /// The box of the drawn quads, in pixels.
    Rect rectExtents() const { return m_extents; }
    /// The size best fit settled on (the asked size without best fit).
    int fontSizeUsedForBestFit() const { return m_sizeUsed; }

    /// The width the text needs on one line per hard break, and the height it needs wrapped to
    /// the settings' width, in layout units.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    struct Glyph;
    struct Line;
    /// Lays out at `size`; true when everything fits the area (for best fit).
    bool Layout(const TextGenerationSettings& settings, int size, bool build);

    std::u16string m_text;
    std::vector<UIVertex> m_verts;
    std::vector<UICharInfo> m_chars;
    std::vector<UILineInfo> m_lines;
    int m_visible = 0;
    int m_sizeUsed = 0;
    Rect m_extents;
    float m_usedWidth = 0;
    float m_usedHeight = 0;
};

}  // namespace Orrin
