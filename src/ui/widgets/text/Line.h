#pragma once
// A band drawn along a range of characters with the texture of the font's "_" glyph: in the
// tag's colours (first on the left, second or the first again on the right), or, without any,
// in the colours of the characters it runs under.
#include "ui/widgets/text/BaseTextMeshEffect.h"

namespace Dorva {

class Line : public BaseTextMeshEffect {
    ORRIN_OBJECT(Line, BaseTextMeshEffect)
public:
    void PrepareGlyphs() override;

protected:
    Line() = default;
    void OnParameterRebuild() override;
    /// Adds the band from the first character's left to the last one's right.
    void Draw(Orrin::VertexHelper& mesh, int start, int end, float yMin, float yMax,
              const std::vector<Orrin::UICharInfo>& chars);

    std::vector<Orrin::Color> m_Colors;

private:
    struct GlyphCorners;
    bool LineGlyph(GlyphCorners& corners);
    void AddQuad(Orrin::VertexHelper& mesh, const GlyphCorners& uv, float x0, float x1, float yMin,
                 float yMax, Orrin::Color32 left, Orrin::Color32 right);
};

}  // namespace Dorva
