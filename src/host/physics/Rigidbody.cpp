/*
 * Moves a body by its targets, velocity and gravity when the collision scene calls Advance, and
 * keeps the body listed with that scene between OnEnable and Deactivated. Both of these set the
 * simulated flag first and mark the carried colliders dirty last, when the new state already
 * holds.
 */
#include "host/physics/Rigidbody.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/Collider.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

#include "base/Services.h"

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Rigidbody, "Orrin.Rigidbody")

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("isKinematic", &Rigidbody::m_isKinematic)
        .Add("useGravity", &Rigidbody::m_useGravity)
        .Add("mass", &Rigidbody::m_mass);
}

void Rigidbody::setVelocity(Vector3 velocity) {
    RequireFinite("velocity", velocity);
    m_velocity = velocity;
}

void Rigidbody::setMass(float mass) {
    // The negated test also refuses a value that is not a number.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        ThrowArgumentRange("mass", "must be positive and finite");
    }
    m_mass = mass;
}

void Rigidbody::MovePosition(Vector3 position) {
    RequireFinite("position", position);
    // Only stored: Advance uses it once, and a later call before that replaces it.
    m_targetPosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w)) {
        ThrowArgumentRange("rotation", "must have finite components");
    }
    m_targetRotation = rotation;
}

void Rigidbody::Advance(double seconds, Vector3 gravity) {
    Transform& placement = transform();
    if (m_targetRotation) {
        placement.setRotation(*m_targetRotation);
        m_targetRotation.reset();
    }
    // A target position takes the whole step: velocity neither moves the body nor gains gravity in
    // it.
    if (m_targetPosition) {
        placement.setPosition(*m_targetPosition);
        m_targetPosition.reset();
    } else if (!m_isKinematic) {
        float step = static_cast<float>(seconds);
        if (m_useGravity) {
            // Velocity changes before it is used: from rest, gravity of -10 and a step of 0.1 give
            // a velocity of -1 and a move of -0.1.
            m_velocity += gravity * step;
        }
        if (!(m_velocity == Vector3::Zero())) {
            placement.setPosition(placement.position() + m_velocity * step);
        }
    }
}

void Rigidbody::OnEnable() {
    m_simulated = true;
    CollisionScene::Current().AddBody(*this);
    RefilterColliders();
}

void Rigidbody::Deactivated() {
    m_simulated = false;
    // Find may give null, and then there is no scene to leave.
    if (auto* scene = Services::Find<CollisionScene>()) {
        scene->RemoveBody(*this);
    }
    RefilterColliders();
}

void Rigidbody::RefilterColliders() {
    std::vector<Collider*> carried;
    sceneObject().GetComponentsInChildren(carried);
    for (Collider* collider : carried) {
        // Colliders outside a scene have nothing to mark.
        if (collider->m_scene) {
            collider->m_scene->MarkDirty(*collider);
        }
    }
}

}  // namespace Orrin
