#pragma once
// A sphere collider of `radius` around `center`. The radius grows with the largest axis of the
// object's scale, so the sphere stays round.
#include "host/physics/Collider.h"

namespace Orrin {

class SphereCollider : public Collider {
    ORRIN_OBJECT(SphereCollider, Collider)
public:
    SphereCollider() = default;
    static void Describe(Fields<SphereCollider>& fields);

    Vector3 center() const { return m_center; }
    /// Throws `ArgumentRange` for a value that is not finite.
    void setCenter(Vector3 center);
    float radius() const { return m_radius; }
    void setRadius(float radius);

protected:
    ColliderShape BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
};

}  // namespace Orrin
