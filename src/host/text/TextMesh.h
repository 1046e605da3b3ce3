#pragma once
// Text in the world: lays its text out with the text generator and hands the quads to the mesh
// renderer on its object (added when missing), drawn with the font's material. One pixel of the
// layout is `characterSize` / 10 world units, so a size-10 font with character size 1 is about
// one unit tall. The anchor says which point of the text block sits on the object's origin.
#include "host/object/Component.h"
#include "host/text/Font.h"
#include "host/text/TextGenerationSettings.h"

#include <string>

namespace Orrin {

template <class T>
class Fields;
class Mesh;

class TextMesh final : public Component {
    ORRIN_OBJECT(TextMesh, Component)
public:
    static void Describe(Fields<TextMesh>& fields);
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    /// The built-in font until one is set.
    const Shared<Font>& font() const { return m_font; }
    void setFont(const Shared<Font>& font);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style);
    float characterSize() const { return m_characterSize; }
    void setCharacterSize(float size);
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing);
    /// Where the text sits about the object's origin.
    TextAnchor anchor() const { return m_anchor; }
    void setAnchor(TextAnchor anchor);
    Color color() const { return m_color; }
    void setColor(Color color);
    bool richText() const { return m_richText; }
    void setRichText(bool rich);

    /// The mesh as last made (made at once when anything changed).
    const Shared<Mesh>& mesh();

protected:
    void Awake() override;
    void OnAfterRead() override { Changed(); }

private:
    void Changed();
    void Rebuild();

    std::string m_text;
    Shared<Font> m_font;
    int m_fontSize = 0;
    FontStyle m_fontStyle = FontStyle::Normal;
    float m_characterSize = 1.0f;
    float m_lineSpacing = 1.0f;
    TextAnchor m_anchor = TextAnchor::UpperLeft;
    Color m_color = Color::White();
    bool m_richText = true;
    bool m_dirty = true;
    Shared<Mesh> m_mesh;
    FontTextureRebuilt m_rebuilt;
};

}  // namespace Orrin
