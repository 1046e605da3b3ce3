/*
 * Converts points between a rectangle's coordinates and fractions of its width and height, one
 * axis at a time.
 */
#include "base/math/Rect.h"

namespace Orrin {

Vector2 Rect::NormalizedToPoint(Vector2 normalized) const {
    return {Mathf::Lerp(xMin(), xMax(), normalized.x), Mathf::Lerp(yMin(), yMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(Vector2 point) const {
    return {Mathf::InverseLerp(xMin(), xMax(), point.x),
            Mathf::InverseLerp(yMin(), yMax(), point.y)};
}

}  // namespace Orrin
