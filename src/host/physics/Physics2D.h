#pragma once
// Queries over the flat colliders of the running host.
#include "base/math/Ray.h"
#include "base/math/Vector.h"
#include "host/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace Orrin {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    /// Every collider the ray crosses within `distance`, in the plane of each collider, on a
    /// layer of `layerMask`, nearest first. `out` is cleared first.
    static void GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                                      std::vector<RaycastHit2D>& out);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(
        const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = kAllLayers);
    /// The nearest of those; its collider is null when there is none.
    static RaycastHit2D GetRayIntersection(const Ray& ray,
                                           float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = kAllLayers);
    /// The first collider on a layer of `layerMask` that holds the world point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);

    /// The colliders taking part, in the order they were switched on.
    static const std::vector<Collider2D*>& colliders();

private:
    friend class Collider2D;
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
};

}  // namespace Orrin
