#include "host/physics/SphereCollider.h"

#include "host/object/Fields.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(SphereCollider, "Orrin.SphereCollider")

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Add("center", &SphereCollider::m_center).Add("radius", &SphereCollider::m_radius);
}

void SphereCollider::setCenter(Vector3 center) {
    RequireFinite("center", center);
    m_center = center;
    ShapeChanged();
}

void SphereCollider::setRadius(float radius) {
    RequireFinite("radius", radius);
    m_radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::BuildShape(Vector3 scale) const {
    float largest = std::max({scale.x, scale.y, scale.z});
    return {.shape = std::make_unique<btSphereShape>(std::abs(m_radius) * largest)};
}

}  // namespace Orrin
