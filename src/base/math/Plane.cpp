/*
 * Builds planes and answers distance, side, projection and ray queries, with GetDistanceToPoint as
 * the common base of those queries.
 */
#include "base/math/Plane.h"

#include <cmath>

namespace Orrin {

Plane::Plane(Vector3 normal, Vector3 point)
    : m_normal(normal.normalized()), m_distance(-Vector3::Dot(m_normal, point)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : m_normal(Vector3::Cross(b - a, c - a).normalized()), m_distance(-Vector3::Dot(m_normal, a)) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(m_normal, point) + m_distance;
}

// A point exactly on the plane counts with the negative side, as it does in GetSide.
bool Plane::SameSide(Vector3 a, Vector3 b) const {
    float da = GetDistanceToPoint(a);
    float db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    return point - m_normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction(), m_normal);
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // From 5 units above, heading straight down, this is -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.origin()) / along;
    return enter > 0.0f;
}

}  // namespace Orrin
