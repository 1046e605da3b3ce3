/*
 * Turns a box's centre and size into a Bullet box shape. The setters only store a value and flag
 * the shape as changed; the base class later calls BuildShape with the world scale and places the
 * result at the centre.
 */
#include "host/physics/BoxCollider.h"

#include "host/object/Fields.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(BoxCollider, "Orrin.BoxCollider")

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::m_center).Add("size", &BoxCollider::m_size);
}

void BoxCollider::setCenter(Vector3 center) {
    // Checked before the store, so a rejected value leaves the collider as it was.
    RequireFinite("center", center);
    m_center = center;
    ShapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
    RequireFinite("size", size);
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::BuildShape(Vector3 scale) const {
    // Bullet takes half extents, which must not be negative: size (2, -4, 1) at scale (1, 1, 3)
    // gives (1, 2, 1.5).
    btVector3 half = ToBullet(Vector3::Scale(m_size, scale) * 0.5f).absolute();
    return {.shape = std::make_unique<btBoxShape>(half)};
}

}  // namespace Orrin
