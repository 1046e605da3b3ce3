/*
 * Keeps a label's text and font settings, and builds from them both its mesh and its preferred
 * size. A setter that changes something only marks the label dirty; the work is done later in
 * OnPopulateMesh, which runs the generator and turns its output into triangles. Measuring uses a
 * second generator, so asking for a size does not disturb the lines and characters kept from the
 * last mesh. While enabled, the label is registered with FontUpdateTracker, so that a rebuilt font
 * atlas leads back to FontTextureChanged.
 */
#include "host/ui/Text.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/render/Texture2D.h"
#include "host/ui/Canvas.h"
#include "host/ui/FontUpdateTracker.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Text, "Orrin.UI.Text")

void Text::Describe(Fields<Text>& fields) {
    // These are pointers to members, so a value written through them passes by the setters and
    // their dirty marks.
    fields.Add("text", &Text::m_text)
        .Add("font", &Text::m_font)
        .Add("fontSize", &Text::m_fontSize)
        .Add("fontStyle", &Text::m_fontStyle)
        .Add("lineSpacing", &Text::m_lineSpacing)
        .Add("supportRichText", &Text::m_richText)
        .Add("alignment", &Text::m_alignment)
        .Add("alignByGeometry", &Text::m_alignByGeometry)
        .Add("horizontalOverflow", &Text::m_horizontalOverflow)
        .Add("verticalOverflow", &Text::m_verticalOverflow)
        .Add("resizeTextForBestFit", &Text::m_bestFit)
        .Add("resizeTextMinSize", &Text::m_minSize)
        .Add("resizeTextMaxSize", &Text::m_maxSize);
}

// A snapshot of the font and layout settings that setFontData can put back. The text and the
// colour are not part of it.
FontData Text::fontData() const {
    FontData d;
    d.font = m_font;
    d.fontSize = m_fontSize;
    d.fontStyle = m_fontStyle;
    d.bestFit = m_bestFit;
    d.minSize = m_minSize;
    d.maxSize = m_maxSize;
    d.alignment = m_alignment;
    d.alignByGeometry = m_alignByGeometry;
    d.richText = m_richText;
    d.horizontalOverflow = m_horizontalOverflow;
    d.verticalOverflow = m_verticalOverflow;
    d.lineSpacing = m_lineSpacing;
    return d;
}

void Text::setFontData(const FontData& d) {
    // Through the setters, so that each keeps its checks and the font its listener.
    setFont(d.font);
    setFontSize(d.fontSize);
    setFontStyle(d.fontStyle);
    setResizeTextForBestFit(d.bestFit);
    setResizeTextMinSize(d.minSize);
    setResizeTextMaxSize(d.maxSize);
    setAlignment(d.alignment);
    setAlignByGeometry(d.alignByGeometry);
    setSupportRichText(d.richText);
    setHorizontalOverflow(d.horizontalOverflow);
    setVerticalOverflow(d.verticalOverflow);
    setLineSpacing(d.lineSpacing);
}

Text::Text() : m_font(Font::GetDefault()) {}

Text::~Text() {
    // Untracked here as well as in OnDisable, so that the tracker is left with no reference to a
    // destroyed label whichever way it goes.
    FontUpdateTracker::UntrackText(*this);
}

void Text::OnEnable() {
    FontUpdateTracker::TrackText(*this);
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    FontUpdateTracker::UntrackText(*this);
    MaskableGraphic::OnDisable();
}

void Text::FontTextureChanged() {
    // A label that is inactive or has no font ignores the change. Otherwise only the vertices are
    // marked, not the layout, because a moved atlas does not change the text or its size settings.
    if (m_font && isActiveAndEnabled()) {
        // The corners of every glyph moved: lay out again, even inside the current rebuild.
        SetVerticesDirty();
        if (CanvasUpdateRegistry::IsRebuildingGraphics()) {
            UpdateGeometryNow();
        }
    }
}

void Text::setText(const std::string& text) {
    // Setting the same text again costs no rebuild, so callers may set it every frame. A real
    // change marks the layout too, since the preferred size depends on the text.
    if (text == m_text) {
        return;
    }
    m_text = text;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::setFont(const Shared<Font>& font) {
    // Compares which font object it is, not its contents. Everything is marked, because
    // mainTexture comes from the font and changes with it.
    if (m_font.TryGet() != font.TryGet()) {
        m_font = font;
        SetAllDirty();
    }
}

void Text::setFontSize(int size) {
    if (size != m_fontSize) {
        m_fontSize = size;
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

// Writes the setters that all follow the pattern of setFontSize: an equal value does nothing, a
// new one marks both mesh and layout. A setting that needs other checks or marks must be written
// out by hand.
#define ORRIN_TEXT_SETTER(Name, field, Type) \
    void Text::Name(Type value) {            \
        if (value != field) {                \
            field = value;                   \
            SetVerticesDirty();              \
            SetLayoutDirty();                \
        }                                    \
    }

ORRIN_TEXT_SETTER(setFontStyle, m_fontStyle, FontStyle)
ORRIN_TEXT_SETTER(setLineSpacing, m_lineSpacing, float)
ORRIN_TEXT_SETTER(setSupportRichText, m_richText, bool)
ORRIN_TEXT_SETTER(setAlignment, m_alignment, TextAnchor)
ORRIN_TEXT_SETTER(setAlignByGeometry, m_alignByGeometry, bool)
ORRIN_TEXT_SETTER(setHorizontalOverflow, m_horizontalOverflow, HorizontalWrapMode)
ORRIN_TEXT_SETTER(setVerticalOverflow, m_verticalOverflow, VerticalWrapMode)
ORRIN_TEXT_SETTER(setResizeTextForBestFit, m_bestFit, bool)
ORRIN_TEXT_SETTER(setResizeTextMinSize, m_minSize, int)
ORRIN_TEXT_SETTER(setResizeTextMaxSize, m_maxSize, int)

#undef ORRIN_TEXT_SETTER

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    if (!c) {
        return 1.0f;
    }
    // The render mode is asked of the root canvas, the scale factor of the label's own. In world
    // space, as without a canvas, one generator pixel is one rectangle unit.
    return c->rootCanvas().renderMode() == RenderMode::WorldSpace ? 1.0f : c->scaleFactor();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = m_font;
    s.color = m_color;
    s.fontSize = m_fontSize;
    s.fontStyle = m_fontStyle;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.scaleFactor = pixelsPerUnit();
    s.textAnchor = m_alignment;
    s.alignByGeometry = m_alignByGeometry;
    s.resizeTextForBestFit = m_bestFit;
    s.resizeTextMinSize = m_minSize;
    s.resizeTextMaxSize = m_maxSize;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    // The extents are in rectangle units and come from the caller: the full size for a mesh, zero
    // for the preferred width, and the width alone for the preferred height.
    s.generationExtents = extents;
    s.pivot = rectTransform().pivot();
    return s;
}

Shared<Texture> Text::mainTexture() const {
    if (m_font) {
        return m_font->texture();
    }
    return MaskableGraphic::mainTexture();
}

void Text::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    if (!m_font) {
        // Nothing is drawn, and no layout of an earlier text may outlive it.
        m_generator.Clear();
        return;
    }
    Rect r = rectTransform().rect();
    TextGenerationSettings s = GetGenerationSettings(r.size());
    m_generator.Populate(shownText(), s);
    const auto& verts = m_generator.verts();
    // Brings generator pixels back to rectangle units: with a scale factor of 2, a vertex at x =
    // 50 lands at 25.
    float unit = 1.0f / s.scaleFactor;
    // The generator works about the pivot; the rectangle's own origin is the pivot too.
    std::size_t count = verts.size() >= 4 ? verts.size() - 4 : 0;  // the end position's four go
    auto& out = helper.vertices();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        UIVertex v = verts[i];
        v.position = {v.position.x * unit, v.position.y * unit, 0};
        out.push_back(v);
    }
    // Two triangles per quad, sharing the edge between its first and third corners: 8 vertices
    // give 0-1-2, 2-3-0, 4-5-6 and 6-7-4. The indices match because the helper was cleared first.
    for (int q = 0; q + 3 < static_cast<int>(count); q += 4) {
        helper.AddTriangle(q, q + 1, q + 2);
        helper.AddTriangle(q + 2, q + 3, q);
    }
    // Comes last, so that a subclass sees vertices and triangles complete. It is not called when
    // there is no font.
    OnMeshGenerated(helper);
}

float Text::preferredWidth() const {
    if (!m_font) {
        return 0;
    }
    return m_layoutGenerator.GetPreferredWidth(shownText(), GetGenerationSettings({0, 0}));
}

float Text::preferredHeight() const {
    if (!m_font) {
        return 0;
    }
    // The height depends on the current width, because wrapped text grows taller as the rectangle
    // narrows. Settle the width before asking.
    Vector2 extents{rectTransform().rect().width, 0};
    return m_layoutGenerator.GetPreferredHeight(shownText(), GetGenerationSettings(extents));
}

void Text::SetNativeSize() {
    RectTransform& rect = rectTransform();
    // With both anchors at one point, the size delta set next is the size itself and not an
    // addition to the span between the anchors.
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace Orrin
