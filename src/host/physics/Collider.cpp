/*
 * Ties a component to its object in the collision world. Enabling starts watching the transform
 * and joins the scene; moves and shape changes then only mark the collider dirty, and the scene's
 * Sync calls Place to do the work. Place rebuilds the shape only when it must. Deactivation undoes
 * both steps.
 */
#include "host/physics/Collider.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/Rigidbody.h"

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Collider, "Orrin.Collider")

namespace {
bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
Vector3 Magnitudes(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::m_isTrigger);
}

// Defined here because the header only forward-declares ColliderBody, which the unique_ptr member
// needs complete.
Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone already: switching off takes the collider out.
    if (m_scene) {
        // The scene holds plain pointers to its members, so none may outlast the collider.
        m_scene->Remove(*this);
    }
}

void Collider::setIsTrigger(bool isTrigger) {
    if (m_isTrigger == isTrigger) {
        return;
    }
    m_isTrigger = isTrigger;
    if (m_scene) {
        // The pair filter reads the trigger flag only when a pair forms, so the flag is stored
        // first and the pairs are then formed anew.
        m_scene->Refilter(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        // The search starts at this object and passes over bodies that are not simulated, so one
        // farther up may still be found.
        if (auto* body = at->sceneObject().GetComponent<Rigidbody>(); body && body->m_simulated) {
            return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    ColliderBody& body = Body();
    bool placed = true;
    if (m_scene) {
        m_scene->Sync();
    } else {
        // Outside a scene no Sync reaches this collider, so it is placed on the spot. If that
        // fails, a shape from an earlier success still gives its old box.
        placed = Place();
    }
    if (!placed && !body.shape.shape) {
        return {};
    }
    btVector3 min, max;
    body.shape.shape->getAabb(body.object.getWorldTransform(), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void Collider::ShapeChanged() {
    // Several changes in a row cost one rebuild, since the shape is made only at the next Place.
    Body().shapeStale = true;
    if (m_scene) {
        m_scene->MarkDirty(*this);
    }
}

void Collider::OnEnable() {
    transform().AddWatcher(*this);
    CollisionScene::Current().Add(*this);
}

void Collider::Deactivated() {
    transform().RemoveWatcher(*this);
    if (m_scene) {
        m_scene->Remove(*this);
    }
}

void Collider::OnTransformChanged(Transform&) {
    if (m_scene) {
        m_scene->MarkDirty(*this);
    }
}

ColliderBody& Collider::Body() const {
    if (!m_body) {
        m_body = std::make_unique<ColliderBody>();
        // ColliderOf and the pair filter find the collider through this pointer, so it must be set
        // before the object enters the world.
        m_body->object.setUserPointer(const_cast<Collider*>(this));
        // Placement comes from transforms; nothing here ever sleeps.
        m_body->object.setActivationState(DISABLE_DEACTIVATION);
    }
    return *m_body;
}

bool Collider::Place() const {
    ColliderBody& body = Body();
    const Transform& placement = transform();
    // Mirrored scales count by magnitude: BuildShape gets (1, 2, 1) for (-1, 2, 1).
    Vector3 scale = Magnitudes(placement.lossyScale());
    Quaternion rotation = placement.rotation();
    Vector3 origin = placement.TransformPoint(ShapeCenter());
    btQuaternion turn(rotation.x, rotation.y, rotation.z, rotation.w);
    btScalar turnLength = turn.length2();
    // All checks come before any write, so a failure keeps the last good shape and placement. A
    // rotation of almost zero length cannot be normalised.
    if (!Finite(ToBullet(origin)) || !Finite(ToBullet(scale)) || !std::isfinite(turnLength) ||
        turnLength < 1e-12) {
        return false;
    }
    btTransform world(turn.normalized(), ToBullet(origin));
    if (body.shapeStale || !(body.builtScale == scale) || !body.shape.shape) {
        body.shape = BuildShape(scale);
        // The object keeps a raw pointer, and the assignment above has freed the old shape, so it
        // must be repointed at once.
        body.object.setCollisionShape(body.shape.shape.get());
        body.builtScale = scale;
        body.shapeStale = false;
        // Tells Sync to take the object out and in again rather than just update its box.
        body.shapeRebuilt = true;
    }
    body.object.setWorldTransform(world);
    return true;
}

}  // namespace Orrin
