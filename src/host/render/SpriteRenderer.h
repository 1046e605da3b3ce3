#pragma once
// Draws a sprite as a quad in the XY plane, tinted and optionally flipped, with the built-in
// sprite material unless another is set. The sprite's texture reaches the material as
// "_MainTex" through this renderer's own values, so one material serves every sprite.
#include "base/math/Color.h"
#include "host/render/Renderer.h"
#include "host/render/Sprite.h"

namespace Orrin {

class SpriteRenderer final : public Renderer {
    ORRIN_OBJECT(SpriteRenderer, Renderer)

public:
    SpriteRenderer();
    static void Describe(Fields<SpriteRenderer>& fields);

    const Shared<Sprite>& sprite() const { return m_sprite; }
    void setSprite(const Shared<Sprite>& sprite);
    Color color() const { return m_color; }
    void setColor(Color color);
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip);
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip);

    Mesh* DrawnMesh() override;
    const MaterialPropertyBlock* DrawnBlock() const override { return &m_spriteValues; }

private:
    void Rebuild();

    Shared<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_dirty = true;
    Shared<Mesh> m_quad;
    MaterialPropertyBlock m_spriteValues;
};

}  // namespace Orrin
