#pragma once
// A rectangle of a texture, with a pivot, a size in world units and borders for nine-slice
// drawing. Made from a live texture; the rectangle must lie inside it.
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "host/render/RenderAsset.h"
#include "host/render/Texture.h"

namespace Orrin {

class Sprite final : public RenderAsset {
    ORRIN_OBJECT(Sprite, RenderAsset)

public:
    /// `rect` in pixels; `pivot` normalised within it; `border` (left, bottom, right, top) in
    /// pixels. Throws `Argument` for a rectangle outside the texture, borders wider than it or a
    /// non-positive `pixelsPerUnit`.
    static Shared<Sprite> Create(const Shared<Texture>& texture, const Rect& rect,
                                 Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                 Vector4 border = {});

    const Shared<Texture>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 border() const { return m_border; }
    /// The rectangle in texture coordinates (0 to 1).
    Rect uvRect() const;
    /// Size and position in world units, with the pivot at the origin.
    Rect bounds() const;

private:
    Sprite(const Shared<Texture>& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border);

    Shared<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
};

}  // namespace Orrin
