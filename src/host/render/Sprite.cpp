/*
 * Checks a texture rectangle once, in Create, and derives texture coordinates and world size from
 * it on request. The constructor is private and repeats no checks, so new ways to make a sprite
 * must go through the same tests.
 */
#include "host/render/Sprite.h"

#include "base/Error.h"
#include "host/object/Fields.h"

#include <fmt/format.h>

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Sprite, "Orrin.Sprite")

Shared<Sprite> Sprite::Create(const Shared<Texture>& texture, const Rect& rect, Vector2 pivot,
                              float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        ThrowArgumentNull("texture");
    }
    auto w = static_cast<float>(texture->width());
    auto h = static_cast<float>(texture->height());
    // Written so that a NaN anywhere fails the test as well.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.xMax() <= w &&
          rect.yMax() <= h)) {
        ThrowArgument("rect", fmt::format("the rectangle ({}, {}, {}, {}) is not inside the {} x "
                                          "{} texture",
                                          rect.x, rect.y, rect.width, rect.height, w, h));
    }
    // The first test refuses zero, negatives and NaN, the second infinity, which would shrink the
    // bounds to nothing.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        ThrowArgument("pixelsPerUnit", "must be positive");
    }
    // A pivot outside 0 to 1 is accepted and lies outside the rectangle.
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        ThrowArgument("pivot", "must be a pair of numbers");
    }
    // Opposite borders may meet but not overlap: at width 10, left 4 and right 6 pass.
    if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
          border.x + border.z <= rect.width && border.y + border.w <= rect.height)) {
        ThrowArgument("border", "borders must be positive and fit inside the rectangle");
    }
    return Shared<Sprite>(new Sprite(texture, rect, pivot, pixelsPerUnit, border));
}

Sprite::Sprite(const Shared<Texture>& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : m_texture(texture),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit),
      m_border(border) {}

// On a 256 x 128 texture, the rectangle (64, 32, 128, 64) becomes (0.25, 0.25, 0.5, 0.5).
Rect Sprite::uvRect() const {
    auto w = static_cast<float>(m_texture->width());
    auto h = static_cast<float>(m_texture->height());
    return {m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

// A 200 x 100 rectangle at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
Rect Sprite::bounds() const {
    float width = m_rect.width / m_pixelsPerUnit;
    float height = m_rect.height / m_pixelsPerUnit;
    return {-m_pivot.x * width, -m_pivot.y * height, width, height};
}

}  // namespace Orrin
