#pragma once
// A capsule collider: a cylinder with round caps around `center`, lying along the object's
// X, Y or Z axis (`direction` 0, 1 or 2). `height` counts the caps; a height below twice the
// radius makes a sphere. The radius grows with the larger of the two cross axes of the scale.
#include "host/physics/Collider.h"

namespace Orrin {

class CapsuleCollider : public Collider {
    ORRIN_OBJECT(CapsuleCollider, Collider)
public:
    CapsuleCollider() = default;
    static void Describe(Fields<CapsuleCollider>& fields);

    Vector3 center() const { return m_center; }
    /// Throws `ArgumentRange` for a value that is not finite.
    void setCenter(Vector3 center);
    float radius() const { return m_radius; }
    void setRadius(float radius);
    float height() const { return m_height; }
    void setHeight(float height);
    int direction() const { return m_direction; }
    /// Throws `ArgumentRange` outside 0 to 2.
    void setDirection(int direction);

protected:
    ColliderShape BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace Orrin
