#pragma once
// A plane as a unit normal and the signed distance from the origin along it: the points p with
// Dot(normal, p) + distance == 0. The normal's side is the positive one.
#include "base/math/Ray.h"

namespace Orrin {

class Plane {
public:
    Plane() = default;
    /// `normal` may have any length; it is normalised.
    Plane(Vector3 normal, float distance) : m_normal(normal.normalized()), m_distance(distance) {}
    Plane(Vector3 normal, Vector3 point);
    /// Through three points, its normal on the side from which they run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    Vector3 normal() const { return m_normal; }
    float distance() const { return m_distance; }
    Plane flipped() const { return {-m_normal, -m_distance}; }

    /// Signed: positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const;
    /// True on the normal's side.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;

    /// True when the ray meets the plane ahead of its origin. `enter` is the distance along the
    /// ray to the plane: negative when the plane is behind, 0 when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 m_normal = Vector3::Up();
    float m_distance = 0.0f;
};

}  // namespace Orrin
