#include "host/physics/CollisionScene.h"

#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"

#include <algorithm>

namespace Orrin {

CollisionScene::CollisionScene() {
    m_world.getPairCache()->setOverlapFilterCallback(&m_filter);
}

CollisionScene::~CollisionScene() {
    // Colliders may outlive the scene at shutdown: they must find themselves out of it.
    while (!m_members.empty()) {
        Remove(*m_members.back());
    }
}

CollisionScene& CollisionScene::Current() {
    return Services::Get<CollisionScene>();
}

void CollisionScene::Add(Collider& collider) {
    collider.m_scene = this;
    collider.m_memberIndex = m_members.size();
    m_members.push_back(&collider);
    collider.m_carrier = Ref<Rigidbody>(collider.attachedRigidbody());
    collider.m_carried = bool(collider.m_carrier);
    ColliderBody& body = collider.Body();
    if (collider.Place()) {
        Insert(body);
    } else {
        MarkDirty(collider);
    }
}

void CollisionScene::Remove(Collider& collider) {
    if (collider.m_scene != this) {
        return;
    }
    ColliderBody& body = collider.Body();
    if (body.inBroadphase) {
        m_world.removeCollisionObject(&body.object);
        body.inBroadphase = false;
    }
    if (collider.m_dirty) {
        std::erase(m_dirty, &collider);
        collider.m_dirty = false;
    }
    std::erase_if(m_contacts,
                  [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
    Collider* last = m_members.back();
    m_members[collider.m_memberIndex] = last;
    last->m_memberIndex = collider.m_memberIndex;
    m_members.pop_back();
    collider.m_scene = nullptr;
}

void CollisionScene::Reinsert(ColliderBody& body) {
    // Pairs are judged when they form: taking the object out and in again judges its pairs
    // anew, and drops contact state that refers to an old shape.
    if (body.inBroadphase) {
        m_world.removeCollisionObject(&body.object);
        body.inBroadphase = false;
    }
    Insert(body);
}

void CollisionScene::Insert(ColliderBody& body) {
    m_world.addCollisionObject(&body.object);
    body.inBroadphase = true;
    body.shapeRebuilt = false;
    ++m_insertsSinceRebuild;
}

void CollisionScene::Rebalance() {
    // Trees grown one leaf at a time from a scene load are deep and lopsided; a rebuild from
    // the top keeps a cast's cost close to the logarithm of the colliders around.
    // Steps move colliders that stood still into the broadphase's tree of fixed ones, again one
    // leaf at a time: that tree is watched too.
    constexpr std::size_t Few = 64;
    int fixed = m_broadphase.m_sets[1].m_leaves;
    m_fixedAtRebuild = std::min(m_fixedAtRebuild, fixed);
    int fixedGrowth = fixed - m_fixedAtRebuild;
    bool fixedGrew = fixedGrowth > int(Few) && fixedGrowth * 4 > fixed;
    bool manyIn = m_insertsSinceRebuild > Few && m_insertsSinceRebuild * 4 > m_members.size();
    if (manyIn || fixedGrew) {
        m_broadphase.optimize();
        m_insertsSinceRebuild = 0;
        m_fixedAtRebuild = fixed;
    }
}

void CollisionScene::Refilter(Collider& collider) {
    if (collider.m_scene == this && collider.Body().inBroadphase) {
        Reinsert(collider.Body());
    }
}

void CollisionScene::MarkDirty(Collider& collider) {
    if (!collider.m_dirty) {
        collider.m_dirty = true;
        m_dirty.push_back(&collider);
    }
}

void CollisionScene::Sync() {
    // Index walk: placing never adds to the list, but stay safe if it did.
    for (std::size_t i = 0; i < m_dirty.size(); ++i) {
        Collider& collider = *m_dirty[i];
        collider.m_dirty = false;
        if (!collider.Place()) {
            continue;
        }
        ColliderBody& body = collider.Body();
        Rigidbody* carrier = collider.attachedRigidbody();
        bool carrierChanged =
            carrier != collider.m_carrier.TryGet() || (!collider.m_carrier && collider.m_carried);
        collider.m_carrier = Ref<Rigidbody>(carrier);
        collider.m_carried = carrier != nullptr;
        if (!body.inBroadphase || body.shapeRebuilt || carrierChanged) {
            Reinsert(body);
        } else {
            btVector3 min, max;
            body.shape.shape->getAabb(body.object.getWorldTransform(), min, max);
            m_broadphase.setAabb(body.object.getBroadphaseHandle(), min, max, &m_dispatcher);
        }
    }
    m_dirty.clear();
    Rebalance();
}

void CollisionScene::AddBody(Rigidbody& body) {
    m_bodies.push_back(&body);
}

void CollisionScene::RemoveBody(Rigidbody& body) {
    std::erase(m_bodies, &body);
}

bool CollisionScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                         btBroadphaseProxy* b) const {
    Collider* first = ColliderOf(static_cast<btCollisionObject*>(a->m_clientObject));
    Collider* second = ColliderOf(static_cast<btCollisionObject*>(b->m_clientObject));
    if (!first->isTrigger() && !second->isTrigger()) {
        return false;
    }
    Rigidbody* firstBody = first->attachedRigidbody();
    Rigidbody* secondBody = second->attachedRigidbody();
    return (firstBody || secondBody) && firstBody != secondBody;
}

}  // namespace Orrin
