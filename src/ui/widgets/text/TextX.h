#pragma once
// A label that understands one extra tag pair, "<u>" and "</u>": the tags are taken out of the
// shown text and a solid line is drawn under every underlined run, broken where the run wraps
// onto the next line. The line samples the font's "*" glyph at one point, so it needs no texture
// of its own. A start tag never closed stays in the shown text; a start tag inside an open run
// is taken as text.
#include "base/math/Color.h"
#include "host/ui/Text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class TextX : public Orrin::Text {
    ORRIN_OBJECT(TextX, Orrin::Text)
public:
    /// A supported tag pair.
    struct Tag {
        std::u16string_view Start;
        std::u16string_view End;
    };
    /// A tag found by the scan, in 16-bit positions of the source; -1 while it is open.
    struct TagInfo {
        int TagIndex = 0;
        int StartIndex = 0;
        int EndIndex = -1;
        std::string ToString() const;
    };
    /// An underlined range of the shown text, both ends included.
    struct Underline {
        int StartIndex = 0;
        int EndIndex = 0;
        std::string ToString() const;
    };
    static const std::array<Tag, 1> SUPPORT_TAGS;

    static void Describe(Orrin::Fields<TextX>& fields);

    const std::string& shownText() const override { return _FilteredText; }
    void SetVerticesDirty() override;
    const std::vector<Underline>& underlines() const { return _Underlines; }

    int LineOffset = 3;
    int LineThickness = 2;
    Orrin::Color LineColor = Orrin::Color::Black();

protected:
    void OnPopulateMesh(Orrin::VertexHelper& helper) override;
    void OnMeshGenerated(Orrin::VertexHelper& helper) override;

private:
    void ScanTags();
    Orrin::Vector2 TexturePoint();

    std::array<Orrin::UIVertex, 4> m_TempVerts;
    std::vector<Underline> _Underlines;
    std::u16string _WithoutUnderlineBuffer;
    /// The glyph vertices of the last mesh, before the underlines were added.
    std::vector<Orrin::UIVertex> rVertices;
    std::string _FilteredText;
    std::string _scanned;
};

}  // namespace Dorva
