/*
 * Keeps the list of flat colliders taking part and answers ray and point queries by walking it. A
 * ray is taken into each collider's local space, crossed with the plane z = 0 and tested against
 * the outline there; the hit is then brought back to the world to measure its distance.
 */
#include "host/physics/Physics2D.h"

#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

struct Colliders2DState {
    std::vector<Collider2D*> colliders;
};

bool OnLayer(const Collider2D& collider, int layerMask) {
    return (layerMask & (1 << collider.sceneObject().layer())) != 0;
}

}  // namespace

Collider2D* RaycastHit2D::collider() const {
    return colliderRef.TryGet();
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider();
    return c ? &c->transform() : nullptr;
}

const std::vector<Collider2D*>& Physics2D::colliders() {
    return Services::Get<Colliders2DState>().colliders;
}

void Physics2D::Add(Collider2D& collider) {
    auto& list = Services::Get<Colliders2DState>().colliders;
    // A collider already listed is not added again and keeps its place, which decides ties and
    // what OverlapPoint finds first.
    if (std::find(list.begin(), list.end(), &collider) == list.end()) {
        list.push_back(&collider);
    }
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(Services::Get<Colliders2DState>().colliders, &collider);
}

void Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                                      std::vector<RaycastHit2D>& out) {
    out.clear();
    for (Collider2D* collider : colliders()) {
        if (!OnLayer(*collider, layerMask)) {
            continue;
        }
        // The collider's plane is its object's local z = 0.
        Matrix4x4 toLocal = collider->transform().worldToLocalMatrix();
        Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin());
        // The direction carries the object's scale, so local lengths are not world lengths; the
        // distance is measured later between world points.
        Vector3 direction = toLocal.MultiplyVector(ray.direction());
        if (std::abs(direction.z) < 1e-8f) {
            continue;  // along the plane: a flat shape has no width to hit
        }
        // From z = -10 with a direction z of 2, `t` is 5 and the local point lands on z = 0.
        float t = -origin.z / direction.z;
        // The plane lies behind the ray's origin.
        if (t < 0) {
            continue;
        }
        Vector3 local = origin + direction * t;
        if (!collider->ContainsLocal({local.x, local.y})) {
            continue;
        }
        Vector3 point = collider->transform().TransformPoint(local);
        float along = Vector3::Distance(point, ray.origin());
        // Put this way round, a distance that is not a number drops the hit too.
        if (!(along <= distance)) {
            continue;
        }
        Vector3 normal = collider->transform().forward();
        // A normal pointing along the ray is turned to face its origin.
        if (Vector3::Dot(normal, ray.direction()) > 0) {
            normal = normal * -1.0f;
        }
        out.push_back({point, normal, along, Ref<Collider2D>(collider)});
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
    std::vector<RaycastHit2D> hits;
    GetRayIntersectionAll(ray, distance, layerMask, hits);
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Takes the first match in list order, with no regard to depth.
    for (Collider2D* collider : colliders()) {
        if (OnLayer(*collider, layerMask) && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

}  // namespace Orrin
