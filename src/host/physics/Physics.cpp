/*
 * Answers ray casts against the collision scene and ties its step to the fixed step of the frame.
 * A cast syncs moved transforms, clips the ray to a finite segment, and hands Bullet a callback
 * that filters by layer and gathers hits as fractions of that segment. MakeHit turns a fraction
 * back into a distance and a point, so it must be given the same segment the test ran on. The sync
 * comes before the clip because the clip reads the scene's bounding box.
 */
#include "host/physics/Physics.h"

#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/physics/Collider.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/ShapeChecks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Orrin {

namespace {

/// A ray clipped to what can be hit: from its origin to the nearer of its end and the point
/// where it leaves the box around every collider.
struct Segment {
    btVector3 from;
    // Unit length, so that distances along it are world units.
    btVector3 direction;
    btScalar length = 0;
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns false when nothing can be hit. With a box from -1 to 1 on each axis, an origin at (-5,
// 0, 0) and a direction along +x, the ray enters at 4 and leaves at 6, giving a length of 7; with
// maxDistance 3 it ends before entering and is refused.
bool Clip(CollisionScene& scene, Vector3 origin, Vector3 direction, float maxDistance,
          Segment& out) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0) {
        return false;
    }
    btVector3 dir = ToBullet(direction);
    btScalar length = dir.length();
    if (!(length > 0)) {
        return false;
    }
    dir /= length;
    btVector3 from = ToBullet(origin);
    btVector3 min, max;
    scene.broadphase().getBroadphaseAabb(min, max);
    // The far end of the slabs of the scene's box: beyond it nothing can be hit.
    btScalar enter = 0;
    // Infinity gives way to a large finite number, which the box then cuts down.
    btScalar leave = std::isinf(maxDistance) ? BT_LARGE_FLOAT : btScalar(maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by zero: it either runs between them
        // all along or misses.
        if (dir[axis] == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) {
                return false;
            }
            continue;
        }
        btScalar t0 = (min[axis] - from[axis]) / dir[axis];
        btScalar t1 = (max[axis] - from[axis]) / dir[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // Since `enter` starts at 0, this also refuses a box wholly behind the origin, where `leave`
    // is negative.
    if (enter > leave) {
        return false;
    }
    // A little past the box, so that a face lying on it is met.
    out = {from, dir, std::min<btScalar>(leave + 1, maxDistance)};
    // A maxDistance of 0 ends up here with no length and meets nothing.
    return out.length > 0;
}

/// Passes colliders whose object's layer is in the mask.
bool InMask(const btBroadphaseProxy* proxy, int layerMask) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    int layer = ColliderOf(object)->sceneObject().layer();
    // The unsigned shift brings in zeros, so a mask of -1 passes each layer from 0 to 31; mask 5
    // passes layers 0 and 2.
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

RaycastHit MakeHit(const Segment& segment, btScalar fraction, const btVector3& normal,
                   const btCollisionObject* object) {
    RaycastHit hit;
    btScalar distance = fraction * segment.length;
    hit.point = FromBullet(segment.from + segment.direction * distance);
    // A zero normal is kept as it is, as normalizing it would divide by zero.
    hit.normal = FromBullet(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = static_cast<float>(distance);
    hit.colliderRef = Ref<Collider>(ColliderOf(object));
    return hit;
}

// A normal given in the object's own frame is only rotated; the object's position plays no part in
// a direction.
btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& result, bool inWorldSpace) {
    return inWorldSpace
               ? result.m_hitNormalLocal
               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
}

class NearestHit : public btCollisionWorld::RayResultCallback {
public:
    NearestHit(int layerMask) : m_layerMask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return InMask(proxy, m_layerMask);
    }
    // Returning the new fraction tells Bullet to pass over anything farther, so the last hit
    // recorded is the nearest.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        m_normal = WorldNormal(result, inWorldSpace);
        return result.m_hitFraction;
    }
    btVector3 m_normal{0, 0, 0};

private:
    int m_layerMask;
};

class EveryHit : public btCollisionWorld::RayResultCallback {
public:
    EveryHit(int layerMask, const Segment& segment) : m_layerMask(layerMask), m_segment(segment) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return InMask(proxy, m_layerMask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
        m_collisionObject = result.m_collisionObject;
        // A triangle mesh reports each triangle it is hit on: keep its nearest.
        auto [at, fresh] = m_index.try_emplace(result.m_collisionObject, hits.size());
        // A mesh hit at 0.6 and then at 0.4 keeps its slot in both lists and takes the nearer
        // values.
        if (fresh || result.m_hitFraction < m_fractions[at->second]) {
            RaycastHit hit = MakeHit(m_segment, result.m_hitFraction,
                                     WorldNormal(result, inWorldSpace), result.m_collisionObject);
            if (fresh) {
                hits.push_back(hit);
                m_fractions.push_back(result.m_hitFraction);
            } else {
                hits[at->second] = hit;
                m_fractions[at->second] = result.m_hitFraction;
            }
        }
        // Left at its starting value, so a near hit does not cut off farther ones.
        return m_closestHitFraction;
    }
    std::vector<RaycastHit> hits;

private:
    int m_layerMask;
    // Only a reference: the segment must outlive this callback.
    const Segment& m_segment;
    std::unordered_map<const btCollisionObject*, std::size_t> m_index;
    // Runs parallel to `hits`, index for index.
    std::vector<btScalar> m_fractions;
};

}  // namespace

void Physics::Install() {
    CollisionScene& scene = CollisionScene::Current();
    // The flag sits on the scene, so the step is installed once for each scene.
    if (scene.installed) {
        return;
    }
    scene.installed = true;
    World::Current().Install(Phase::FixedStep, 0, [] {
        Simulate(static_cast<float>(World::Current().times().fixedDeltaTime));
    });
}

void Physics::Simulate(float seconds) {
    RequireFinite("seconds", seconds);
    CollisionScene::Current().Step(seconds);
}

void Physics::SyncTransforms() {
    CollisionScene::Current().Sync();
}

Vector3 Physics::gravity() {
    return CollisionScene::Current().gravity;
}

void Physics::setGravity(Vector3 gravity) {
    RequireFinite("gravity", gravity);
    CollisionScene::Current().gravity = gravity;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    CollisionScene& scene = CollisionScene::Current();
    scene.Sync();
    Segment segment;
    if (!Clip(scene, origin, direction, maxDistance, segment)) {
        return false;
    }
    NearestHit nearest(layerMask);
    scene.world().rayTest(segment.from, segment.from + segment.direction * segment.length, nearest);
    if (!nearest.hasHit()) {
        return false;
    }
    // Written only on a hit; a miss leaves the caller's value alone.
    hit =
        MakeHit(segment, nearest.m_closestHitFraction, nearest.m_normal, nearest.m_collisionObject);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    CollisionScene& scene = CollisionScene::Current();
    scene.Sync();
    Segment segment;
    if (!Clip(scene, origin, direction, maxDistance, segment)) {
        return {};
    }
    EveryHit every(layerMask, segment);
    scene.world().rayTest(segment.from, segment.from + segment.direction * segment.length, every);
    // Bullet does not report hits in order of distance; the stable sort keeps ties as reported.
    std::stable_sort(
        every.hits.begin(), every.hits.end(),
        [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A plain return would copy a member, hence the explicit move.
    return std::move(every.hits);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask);
}

}  // namespace Orrin
