#pragma once
// A collider: the shape of its scene object for ray casts and trigger contacts.
//
// While it is enabled on an active object it is in the running host's collision world, placed
// by its transform: moving the transform (or any parent) moves the collider before the next
// query or physics step. Switching it off or destroying it takes it out at once, with its
// trigger contacts and without exit reports; switching it on again reports fresh enters.
//
// Trigger contacts are found only for pairs where one side is a trigger and one side is
// carried by a rigid body (kinematic or not), and never between colliders of the same body.
#include "base/math/Bounds.h"
#include "host/object/Component.h"
#include "host/object/Transform.h"

#include <cstddef>
#include <memory>

namespace Orrin {

class Rigidbody;
struct ColliderBody;
struct ColliderShape;
class CollisionScene;

class Collider : public Component, private TransformWatcher {
    ORRIN_OBJECT(Collider, Component)
public:
    ~Collider() override;
    static void Describe(Fields<Collider>& fields);

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { SetEnabledFlag(enabled); }

    /// A trigger reports contacts and is hit by rays, but stops nothing.
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool isTrigger);

    /// The world-space box around the collider at its current placement.
    Bounds bounds() const;

    /// The enabled rigid body on this object or the nearest parent that has one, or null.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider();
    /// The shape at the given world scale, in the collider's own axes, centred on the point
    /// that `WorldCenter` names.
    virtual ColliderShape BuildShape(Vector3 scale) const = 0;
    /// The local point the shape is centred on.
    virtual Vector3 ShapeCenter() const { return Vector3::Zero(); }
    /// The shape's size or kind changed: rebuilt before the next query.
    void ShapeChanged();

    void OnEnable() override;
    void Deactivated() override;

private:
    friend class CollisionScene;
    friend class Rigidbody;
    void OnTransformChanged(Transform& transform) override;
    ColliderBody& Body() const;
    /// Rebuilds the shape if needed and places the object; false when the placement is not
    /// finite, which leaves the old one.
    bool Place() const;

    bool m_isTrigger = false;
    mutable std::unique_ptr<ColliderBody> m_body;
    CollisionScene* m_scene = nullptr;
    std::size_t m_memberIndex = 0;
    bool m_dirty = false;
    /// The body that carried the collider when it last paired up; `m_carried` tells a body
    /// that has died since from none at all.
    Ref<Rigidbody> m_carrier;
    bool m_carried = false;
};

}  // namespace Orrin
