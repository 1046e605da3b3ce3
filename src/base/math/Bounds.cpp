/*
 * Turns the stored centre and half size into low and high corners for each operation, and goes
 * back through SetMinMax when a box grows. Comparisons are inclusive, so boxes that merely touch
 * intersect.
 */
#include "base/math/Bounds.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are worked out as arguments before SetMinMax overwrites the box, so the high
    // corner never sees a moved centre.
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max();
    Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Clip the ray's line against the three pairs of faces in turn.
    Vector3 lo = min(), hi = max();
    Vector3 origin = ray.origin(), direction = ray.direction();
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis];
        float d = direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by d could give NaN, so
        // only the origin's position between them matters.
        if (std::fabs(d) < 1e-8f) {
            if (o < lo[axis] || o > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit) {
            return false;
        }
    }
    if (exit < 0.0f) {
        return false;
    }
    // From z = -5 along +z, a box from -1 to 1 gives enter 4, exit 6 and distance 4; from its
    // centre enter is -1, raised to 0.
    distance = std::max(enter, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
}

}  // namespace Orrin
