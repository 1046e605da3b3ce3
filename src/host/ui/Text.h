#pragma once
// A text label: the text generator's quads drawn from the font's atlas. Every character of the
// text, tags included, owns four consecutive vertices of the mesh (see `TextGenerator`), so mesh
// effects can find characters by position. The preferred size follows a change at once.
//
// When the font's atlas is rebuilt the label lays itself out again.
#include "host/text/Font.h"
#include "host/text/TextGenerator.h"
#include "host/ui/FontData.h"
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/MaskableGraphic.h"

#include <string>

namespace Orrin {

template <class T>
class Fields;

class Text : public MaskableGraphic, public ILayoutElement {
    ORRIN_OBJECT(Text, MaskableGraphic)
public:
    static void Describe(Fields<Text>& fields);
    Text();
    ~Text() override;

    virtual const std::string& text() const { return m_text; }
    virtual void setText(const std::string& text);
    /// The built-in font until one is set.
    const Shared<Font>& font() const { return m_font; }
    void setFont(const Shared<Font>& font);
    /// Its font's atlas was rebuilt: lays out again, at once when inside the canvas update.
    void FontTextureChanged();
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style);
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing);
    bool supportRichText() const { return m_richText; }
    void setSupportRichText(bool rich);
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor anchor);
    bool alignByGeometry() const { return m_alignByGeometry; }
    void setAlignByGeometry(bool align);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void setResizeTextForBestFit(bool fit);
    int resizeTextMinSize() const { return m_minSize; }
    void setResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_maxSize; }
    void setResizeTextMaxSize(int size);

    /// Every layout setting at once; setting them redraws once.
    FontData fontData() const;
    void setFontData(const FontData& data);

    /// Generator pixels per rectangle unit: the canvas's scale factor.
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The generator of the last mesh, with its lines and characters.
    TextGenerator& cachedTextGenerator() { return m_generator; }
    TextGenerator& cachedTextGeneratorForLayout() { return m_layoutGenerator; }
    /// The text the generator lays out; the text itself unless a subclass shows another.
    virtual const std::string& shownText() const { return m_text; }

    Shared<Texture> mainTexture() const override;
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void OnEnable() override;
    void OnDisable() override;
    /// The generated mesh is done; subclasses may change it (the helper holds it).
    virtual void OnMeshGenerated(VertexHelper& helper) {}

    std::string m_text;

private:
    Shared<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_alignByGeometry = false;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
    TextGenerator m_generator;
    mutable TextGenerator m_layoutGenerator;
};

}  // namespace Orrin
