/*
 * Turns a string into a mesh of coloured quads and keeps that mesh in step with its inputs. A
 * setter that changes a value, the end of a read and a rebuilt texture of the font in use all go
 * through `Changed`, which marks the mesh stale and, once the component is awake, rebuilds it.
 * Before that, `Awake` or a call of `mesh` does the work. `Rebuild` makes sure the scene object
 * has a filter and a renderer, runs the generator and copies its vertices over in world units.
 */
#include "host/text/TextMesh.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/text/TextGenerator.h"

#include <vector>

namespace Orrin {

ORRIN_DEFINE_TYPE(TextMesh, "Orrin.TextMesh")

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Add("text", &TextMesh::m_text)
        .Add("font", &TextMesh::m_font)
        .Add("fontSize", &TextMesh::m_fontSize)
        .Add("fontStyle", &TextMesh::m_fontStyle)
        .Add("characterSize", &TextMesh::m_characterSize)
        .Add("lineSpacing", &TextMesh::m_lineSpacing)
        .Add("anchor", &TextMesh::m_anchor)
        .Add("color", &TextMesh::m_color)
        .Add("richText", &TextMesh::m_richText);
}

// The event also reports other fonts, so the handler compares pointers first. The mesh stores uv
// coordinates into the font's texture, so a rebuilt texture calls for new ones.
TextMesh::TextMesh() : m_font(Font::GetDefault()) {
    m_rebuilt = FontTextureRebuilt([this](Font& font) {
        if (&font == m_font.TryGet()) {
            Changed();
        }
    });
    Font::textureRebuilt().Add(m_rebuilt);
}

// The handler captures `this`, so it must leave the event before the object is gone.
TextMesh::~TextMesh() {
    Font::textureRebuilt().Remove(m_rebuilt);
}

void TextMesh::Awake() {
    Rebuild();
}

void TextMesh::Changed() {
    m_dirty = true;
    // Until `Awake` only the mark is set, so a run of setters costs one rebuild; afterwards each
    // change rebuilds at once.
    if (awoken()) {
        Rebuild();
    }
}

#define ORRIN_TEXT_MESH_SETTER(Name, field, Type) \
    void TextMesh::Name(Type value) {             \
        if (!(value == field)) {                  \
            field = value;                        \
            Changed();                            \
        }                                         \
    }

ORRIN_TEXT_MESH_SETTER(setText, m_text, const std::string&)
ORRIN_TEXT_MESH_SETTER(setFontSize, m_fontSize, int)
ORRIN_TEXT_MESH_SETTER(setFontStyle, m_fontStyle, FontStyle)
ORRIN_TEXT_MESH_SETTER(setCharacterSize, m_characterSize, float)
ORRIN_TEXT_MESH_SETTER(setLineSpacing, m_lineSpacing, float)
ORRIN_TEXT_MESH_SETTER(setAnchor, m_anchor, TextAnchor)
ORRIN_TEXT_MESH_SETTER(setColor, m_color, Color)
ORRIN_TEXT_MESH_SETTER(setRichText, m_richText, bool)

#undef ORRIN_TEXT_MESH_SETTER

void TextMesh::setFont(const Shared<Font>& font) {
    if (font.TryGet() != m_font.TryGet()) {
        m_font = font;
        Changed();
    }
}

const Shared<Mesh>& TextMesh::mesh() {
    if (m_dirty) {
        Rebuild();
    }
    return m_mesh;
}

void TextMesh::Rebuild() {
    m_dirty = false;
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_mesh->setName("Text Mesh");
    }
    // One mesh is emptied and refilled, never replaced, so whoever shares it sees the new text.
    // Without a font it stays empty.
    m_mesh->Clear();
    auto* filter = sceneObject().GetComponent<MeshFilter>();
    if (!filter) {
        filter = &sceneObject().AddComponent<MeshFilter>();
    }
    filter->setSharedMesh(m_mesh);
    auto* renderer = sceneObject().GetComponent<MeshRenderer>();
    if (!renderer) {
        renderer = &sceneObject().AddComponent<MeshRenderer>();
    }
    if (!m_font) {
        return;
    }
    renderer->setSharedMaterial(m_font->material());

    TextGenerationSettings s;
    s.font = m_font;
    s.fontSize = m_fontSize > 0 ? m_fontSize : m_font->fontSize();
    s.fontStyle = m_fontStyle;
    s.color = m_color;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.textAnchor = m_anchor;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // An area of no size: the anchor places the text about the origin.
    int column = static_cast<int>(m_anchor) % 3;
    // Anchors count row by row from the top. Value 5 gives column 2 and row 1, so the pivot is (1,
    // 0.5): the right edge at middle height.
    int row = static_cast<int>(m_anchor) / 3;
    s.pivot = {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
    TextGenerator generator;
    generator.Populate(m_text, s);
    const auto& verts = generator.verts();
    float unit = m_characterSize / 10.0f;
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;
    // Leaves out the four end-position vertices. The test keeps the unsigned subtraction from
    // wrapping when the generator made nothing.
    std::size_t count = verts.size() >= 4 ? verts.size() - 4 : 0;
    positions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const UIVertex& v = verts[i];
        positions.push_back({v.position.x * unit, v.position.y * unit, 0});
        colors.push_back(Color::FromColor32(v.color));
        uv.push_back(v.uv0);
    }
    for (std::uint32_t q = 0; q + 3 < count; q += 4) {
        // Front faces are clockwise as the camera sees them, looking along +Z at the text.
        indices.insert(indices.end(), {q, q + 1, q + 2, q + 2, q + 3, q});
    }
    // The count is a multiple of four, so the wider indices begin at 65536 vertices, which is
    // 16384 quads.
    m_mesh->setIndexFormat(count > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    m_mesh->setVertices(positions);
    m_mesh->setColors(colors);
    m_mesh->setUv(uv);
    m_mesh->setTriangles(std::span<const std::uint32_t>(indices));
}

}  // namespace Orrin
