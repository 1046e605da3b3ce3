#pragma once
// The running host's collision world: the colliders that are switched on, kept in a
// double-precision broadphase, the ones whose placement or shape changed since the last sync,
// the rigid bodies, and the trigger contacts of the last physics step.
//
// Private to the physics folder: the only place that sees the collision library.
#include "base/math/Vector3.h"

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace Orrin {

class Collider;
class Rigidbody;

/// A collider's shape, with whatever the shape points into.
struct ColliderShape {
    /// Declared first so that it outlives the shape that reads it.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

/// What a collider keeps in the collision world.
struct ColliderBody {
    btCollisionObject object;
    ColliderShape shape;
    /// The world scale the shape was built for.
    Vector3 builtScale{0, 0, 0};
    bool shapeStale = true;
    /// Set when the shape was replaced; the collision world must forget its old pairs.
    bool shapeRebuilt = false;
    bool inBroadphase = false;
};

class CollisionScene {
public:
    CollisionScene();
    ~CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    /// The running host's scene, made at first use.
    static CollisionScene& Current();

    void Add(Collider& collider);
    /// Takes the collider out at once, with its trigger contacts (no exit is reported).
    void Remove(Collider& collider);
    /// Re-evaluates which pairs the collider may form, keeping its trigger contacts.
    void Refilter(Collider& collider);
    void MarkDirty(Collider& collider);
    /// Brings every changed collider's placement and shape into the world.
    void Sync();

    /// One physics step: bodies move, placements sync, trigger contacts are found and reported.
    void Step(double seconds);

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    btCollisionWorld& world() { return m_world; }
    btDbvtBroadphase& broadphase() { return m_broadphase; }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool installed = false;

private:
    struct Contact {
        Collider* a;
        Collider* b;
    };
    class PairFilter : public btOverlapFilterCallback {
    public:
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Reinsert(ColliderBody& body);
    void Insert(ColliderBody& body);
    /// Rebuilds the broadphase trees once many colliders came in since the last rebuild.
    void Rebalance();
    void MoveBodies(double seconds);
    std::vector<Contact> FindContacts();
    void ReportContacts(std::vector<Contact> current);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btCollisionWorld m_world{&m_dispatcher, &m_broadphase, &m_configuration};
    PairFilter m_filter;
    std::vector<Collider*> m_members;
    std::size_t m_insertsSinceRebuild = 0;
    int m_fixedAtRebuild = 0;
    std::vector<Collider*> m_dirty;
    std::vector<Rigidbody*> m_bodies;
    /// Sorted by the colliders' serials, so that reports come in a stable order.
    std::vector<Contact> m_contacts;
};

/// The collider a collision object belongs to.
inline Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

}  // namespace Orrin
