/*
 * Builds a Bullet capsule along one of three axes from a centre, radius and height. Setters check
 * their value, store it and flag the shape; the base class calls BuildShape when it next places
 * the collider, and applies the centre itself.
 */
#include "host/physics/CapsuleCollider.h"

#include "host/object/Fields.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(CapsuleCollider, "Orrin.CapsuleCollider")

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    // These bind the members directly, so a value written through them does not pass the setters'
    // checks.
    fields.Add("center", &CapsuleCollider::m_center)
        .Add("radius", &CapsuleCollider::m_radius)
        .Add("height", &CapsuleCollider::m_height)
        .Add("direction", &CapsuleCollider::m_direction);
}

void CapsuleCollider::setCenter(Vector3 center) {
    RequireFinite("center", center);
    m_center = center;
    ShapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    RequireFinite("radius", radius);
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    RequireFinite("height", height);
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    // Throws before the store, so the old direction stays in force.
    if (direction < 0 || direction > 2) {
        ThrowArgumentRange("direction", "must be 0 (X), 1 (Y) or 2 (Z)");
    }
    m_direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::BuildShape(Vector3 scale) const {
    // A direction read from a file is not checked by the setter.
    int axis = std::clamp(m_direction, 0, 2);
    float along = scale[axis];
    // The modulo picks the two axes other than the capsule's own: for axis 2 they are 0 and 1.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    btScalar radius = std::abs(m_radius) * across;
    // Bullet wants the length between the cap centres, not the full height. Radius 0.5 and height
    // 2 along Y at scale (1, 2, 3) give radius 1.5 and straight 4 - 3 = 1. The floor at zero
    // leaves a sphere when the caps use up the whole height.
    btScalar straight = std::max<btScalar>(0, std::abs(m_height) * along - 2 * radius);
    std::unique_ptr<btCollisionShape> shape;
    switch (axis) {
        case 0:
            shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            break;
        case 1:
            shape = std::make_unique<btCapsuleShape>(radius, straight);
            break;
        default:
            shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            break;
    }
    return {.shape = std::move(shape)};
}

}  // namespace Orrin
