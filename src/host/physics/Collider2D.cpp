/*
 * Keeps flat colliders registered with Physics2D while they are enabled, and brings world points
 * into local space for the derived shape's own test.
 */
#include "host/physics/Collider2D.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/Physics2D.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Collider2D, "Orrin.Collider2D")

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("offset", &Collider2D::m_offset).Add("isTrigger", &Collider2D::m_isTrigger);
}

Collider2D::~Collider2D() {
    // OnDisable may already have removed this collider, so Remove can run twice for it.
    Physics2D::Remove(*this);
}

void Collider2D::OnEnable() {
    Physics2D::Add(*this);
}

void Collider2D::OnDisable() {
    Physics2D::Remove(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // The point borrows the object's own world depth; the local z that results is dropped.
    Vector3 local = transform().InverseTransformPoint({point.x, point.y, transform().position().z});
    return ContainsLocal({local.x, local.y});
}

}  // namespace Orrin
