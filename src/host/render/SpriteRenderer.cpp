/*
 * Turns a sprite's bounds, texture rectangle, tint and flips into a four-vertex mesh that is
 * rebuilt lazily. The setters just store a value and raise m_dirty; DrawnMesh does the work when
 * the mesh is asked for, so several changes between two draws cost one rebuild.
 */
#include "host/render/SpriteRenderer.h"

#include "host/object/Fields.h"
#include "host/render/Mesh.h"
#include "host/render/Shader.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(SpriteRenderer, "Orrin.SpriteRenderer")

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    // A fresh renderer builds its quad on first draw, so no rebuild flag needs setting here.
    fields.Add("sprite", &SpriteRenderer::m_sprite)
        .Add("color", &SpriteRenderer::m_color)
        .Add("flipX", &SpriteRenderer::m_flipX)
        .Add("flipY", &SpriteRenderer::m_flipY);
}

SpriteRenderer::SpriteRenderer() {
    setSharedMaterial(Material::Create(Shader::Find("Orrin/Sprite")));
}

void SpriteRenderer::setSprite(const Shared<Sprite>& sprite) {
    m_sprite = sprite;
    m_dirty = true;
}

void SpriteRenderer::setColor(Color color) {
    m_color = color;
    m_dirty = true;
}

void SpriteRenderer::setFlipX(bool flip) {
    m_flipX = flip;
    m_dirty = true;
}

void SpriteRenderer::setFlipY(bool flip) {
    m_flipY = flip;
    m_dirty = true;
}

// Returns null without a sprite or texture and leaves m_dirty as it is, so a pending change is
// still built once both exist. Rebuild relies on this check, since it reads m_sprite without
// testing it.
Mesh* SpriteRenderer::DrawnMesh() {
    if (!m_sprite || !m_sprite->texture()) {
        return nullptr;
    }
    if (m_dirty) {
        Rebuild();
    }
    return m_quad.Get();
}

void SpriteRenderer::Rebuild() {
    if (!m_quad) {
        m_quad = Mesh::Create();
    }
    Rect b = m_sprite->bounds();
    Rect uv = m_sprite->uvRect();
    // Flipping swaps positions while the UVs stay put: with bounds from -1 to 2, flipX gives x0 =
    // 2 and x1 = -1, so the image's left edge lands on the right.
    float x0 = m_flipX ? b.xMax() : b.xMin();
    float x1 = m_flipX ? b.xMin() : b.xMax();
    float y0 = m_flipY ? b.yMax() : b.yMin();
    float y1 = m_flipY ? b.yMin() : b.yMax();
    const Vector3 vertices[] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    const Vector2 uvs[] = {{uv.xMin(), uv.yMin()},
                           {uv.xMin(), uv.yMax()},
                           {uv.xMax(), uv.yMax()},
                           {uv.xMax(), uv.yMin()}};
    const Color colors[] = {m_color, m_color, m_color, m_color};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    m_quad->Clear();
    m_quad->setVertices(vertices);
    m_quad->setUv(uvs);
    m_quad->setColors(colors);
    m_quad->setTriangles(std::span<const std::uint32_t>(indices));
    m_spriteValues.SetTexture("_MainTex", m_sprite->texture());
    m_dirty = false;
}

}  // namespace Orrin
