#pragma once
// A half-line from an origin. The direction is kept at length 1; a zero direction stays zero
// and every point of such a ray is its origin.
#include "base/math/Vector3.h"

namespace Orrin {

class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction)
        : m_origin(origin), m_direction(direction.normalized()) {}

    Vector3 origin() const { return m_origin; }
    void setOrigin(Vector3 origin) { m_origin = origin; }
    Vector3 direction() const { return m_direction; }
    void setDirection(Vector3 direction) { m_direction = direction.normalized(); }

    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

    friend bool operator==(const Ray&, const Ray&) = default;

private:
    Vector3 m_origin;
    Vector3 m_direction = Vector3::Forward();
};

}  // namespace Orrin
