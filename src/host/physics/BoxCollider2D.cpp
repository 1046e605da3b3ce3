/*
 * Tests points against an axis-aligned rectangle in the object's local plane, with rotation and
 * scale already undone by the base class's OverlapPoint.
 */
#include "host/physics/BoxCollider2D.h"

#include "host/object/Fields.h"

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(BoxCollider2D, "Orrin.BoxCollider2D")

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Add("size", &BoxCollider2D::m_size);
}

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    Vector2 d = local - offset();
    // Edges count as inside: a width of -2 accepts d.x from -1 to 1.
    return std::abs(d.x) <= std::abs(m_size.x) * 0.5f && std::abs(d.y) <= std::abs(m_size.y) * 0.5f;
}

}  // namespace Orrin
