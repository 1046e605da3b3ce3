/*
 * Represents a character as a Bullet capsule that always stands along the object's Y axis. As with
 * the other colliders, setters store and flag, and the shape is built later for the current world
 * scale.
 */
#include "host/physics/CharacterController.h"

#include "host/object/Fields.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(CharacterController, "Orrin.CharacterController")

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Add("center", &CharacterController::m_center)
        .Add("radius", &CharacterController::m_radius)
        .Add("height", &CharacterController::m_height);
}

void CharacterController::setCenter(Vector3 center) {
    RequireFinite("center", center);
    m_center = center;
    ShapeChanged();
}

void CharacterController::setRadius(float radius) {
    // A value that fails the check throws here, before the member or the shape is touched.
    RequireFinite("radius", radius);
    m_radius = radius;
    ShapeChanged();
}

void CharacterController::setHeight(float height) {
    RequireFinite("height", height);
    m_height = height;
    ShapeChanged();
}

ColliderShape CharacterController::BuildShape(Vector3 scale) const {
    btScalar radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // Takes both caps off the scaled height. Radius 0.5 and height 2 at scale (1, 1, 2) give
    // radius 1 and straight 0, a sphere.
    btScalar straight = std::max<btScalar>(0, std::abs(m_height) * scale.y - 2 * radius);
    return {.shape = std::make_unique<btCapsuleShape>(radius, straight)};
}

}  // namespace Orrin
