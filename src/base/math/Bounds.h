#pragma once
// An axis-aligned box as a centre and half its size. Every test counts the faces as inside.
#include "base/math/Ray.h"

namespace Orrin {

struct Bounds {
    Vector3 center;
    /// Half the size on each axis.
    Vector3 extents;

    static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 size() const { return extents * 2.0f; }
    void setSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    /// Grows to take in the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size on every axis (half to each side).
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// True when the ray meets the box; `distance` is how far along the ray it enters it,
    /// 0 for a ray that starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;
    /// The point of the box nearest to `point`: the point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Orrin
