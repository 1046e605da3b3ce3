/*
 * Builds the quads of a coloured band and stretches part of the underscore glyph over them. Draw
 * is the entry for derived effects: it gets texture corners from LineGlyph, then adds either one
 * quad in the tag's colours or a chain of quads that follow the characters. PrepareGlyphs has to
 * run before the label's glyph corners are read, so that LineGlyph finds the glyph in the atlas
 * and need not request it halfway through a mesh.
 */
#include "ui/widgets/text/Line.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"
#include "ui/widgets/text/UIText.h"

#include <fmt/format.h>

#include <array>

namespace Dorva {

ORRIN_DEFINE_TYPE(Line, "Dorva.Line")

struct Line::GlyphCorners {
    Orrin::Vector2 topLeft;
    Orrin::Vector2 topRight;
    Orrin::Vector2 bottomRight;
    Orrin::Vector2 bottomLeft;
};

void Line::OnParameterRebuild() {
    m_Colors = ParseColors(m_Parameter, 2);
}

void Line::PrepareGlyphs() {
    UIText* label = richText();
    if (label != nullptr && label->font()) {
        // Character and size must match those LineGlyph looks up.
        label->font()->RequestCharactersInTexture("_", 64);
    }
}

bool Line::LineGlyph(GlyphCorners& corners) {
    UIText* label = richText();
    if (label == nullptr || !label->font()) {
        return false;
    }
    Orrin::Font& font = *label->font();
    Orrin::CharacterInfo info;
    if (!font.GetCharacterInfo(U'_', info, 64)) {
        font.RequestCharactersInTexture("_", 64);
        font.GetCharacterInfo(U'_', info, 64);
    }
    // Insets the texture corners along y by 45% from both sides. Left and right corners 0.2 apart
    // each move 0.09, leaving 0.02 between them; corners at equal height do not move.
    const Orrin::Vector2 d{0, 0.45f * (info.uvBottomRight.y - info.uvBottomLeft.y)};
    corners.topLeft = info.uvTopLeft + d;
    corners.bottomLeft = info.uvBottomLeft + d;
    corners.topRight = info.uvTopRight - d;
    corners.bottomRight = info.uvBottomRight - d;
    return true;
}

void Line::AddQuad(Orrin::VertexHelper& mesh, const GlyphCorners& uv, float x0, float x1,
                   float yMin, float yMax, Orrin::Color32 left, Orrin::Color32 right) {
    std::array<Orrin::UIVertex, 4> quad{};
    const Orrin::Vector2 corners[4] = {uv.topLeft, uv.topRight, uv.bottomRight, uv.bottomLeft};
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {yMin, yMin, yMax, yMax};
    // Vertices 0 and 3 form the left edge, 1 and 2 the right, so two colours blend across the
    // band.
    const Orrin::Color32 colors[4] = {left, right, right, left};
    for (int k = 0; k < 4; ++k) {
        quad[k] = Orrin::UIVertex{};
        quad[k].normal = {};
        quad[k].tangent = {};
        quad[k].position = {xs[k], ys[k], 0};
        quad[k].color = colors[k];
        quad[k].uv0 = corners[k];
    }
    mesh.AddUIVertexQuad(quad);
}

void Line::Draw(Orrin::VertexHelper& mesh, int start, int end, float yMin, float yMax,
                const std::vector<Orrin::UICharInfo>& chars) {
    GlyphCorners uv;
    if (!LineGlyph(uv)) {
        return;
    }
    const auto& verts = mesh.vertices();
    const int count = static_cast<int>(verts.size());
    auto x = [&](int vertex) { return verts[static_cast<std::size_t>(vertex)].position.x; };
    if (!m_Colors.empty()) {
        // Lower-left vertex of the first character and lower-right of the last: a range of 2 to 5
        // gives 11 and 22.
        const int bl = 4 * start + 3;
        const int br = 4 * end + 2;
        if (bl >= count || br >= count) {
            return;
        }
        const Orrin::Color32 left = m_Colors[0].ToColor32();
        const Orrin::Color32 right = (m_Colors.size() > 1 ? m_Colors[1] : m_Colors[0]).ToColor32();
        AddQuad(mesh, uv, x(bl), x(br), yMin, yMax, left, right);
        return;
    }
    if (4 * start + 3 >= count) {
        Orrin::Log::Error(fmt::format("s:{}, e:{}, c:{}, v:{}, g:{}", start, end, chars.size(),
                                      count, richText()->cachedTextGenerator().vertexCount()));
        return;
    }
    const std::u16string& text = richText()->shownUnits();
    float from = x(4 * start + 3);
    // Colour for blanks, taken from the glyph before them; white holds only until a glyph is
    // drawn.
    Orrin::Color32 previous{255, 255, 255, 255};
    for (int c = start; c <= end && 4 * c + 3 < count; ++c) {
        // Zero-width characters add nothing and leave `from` in place, so the next quad joins on
        // without a gap.
        if (chars[static_cast<std::size_t>(c)].charWidth <= 0) {
            continue;
        }
        int f = c;
        if (text[static_cast<std::size_t>(c)] == u' ' ||
            text[static_cast<std::size_t>(c)] == u'\t') {
            // Finds the next visible character f. With "a", two blanks and "b", c = 1 gives f = 3:
            // one quad bridges the blanks up to "b", the code below draws "b", and c = f resumes
            // after it. Blanks that run to the range's end stay bare.
            while (f <= end && (chars[static_cast<std::size_t>(f)].charWidth <= 0 ||
                                text[static_cast<std::size_t>(f)] == u' ' ||
                                text[static_cast<std::size_t>(f)] == u'\t')) {
                ++f;
            }
            if (f > end || 4 * f + 3 >= count) {
                break;
            }
            const float to = x(4 * f + 3);
            AddQuad(mesh, uv, from, to, yMin, yMax, previous, previous);
            from = to;
        }
        // Re-read: adding quads may have moved the vertex storage.
        const auto& now = mesh.vertices();
        const float to = now[static_cast<std::size_t>(4 * f + 2)].position.x;
        const Orrin::Color32 left = now[static_cast<std::size_t>(4 * f + 3)].color;
        const Orrin::Color32 right = now[static_cast<std::size_t>(4 * f + 2)].color;
        AddQuad(mesh, uv, from, to, yMin, yMax, left, right);
        previous = right;
        from = to;
        c = f;
    }
}

}  // namespace Dorva
