#pragma once
// A character's collider: an upright capsule of `radius` and `height` (caps included) around
// `center`, found by ray casts and trigger contacts like any other collider. It does not move
// the character: placement comes from the transform.
#include "host/physics/Collider.h"

namespace Orrin {

class CharacterController : public Collider {
    ORRIN_OBJECT(CharacterController, Collider)
public:
    CharacterController() = default;
    static void Describe(Fields<CharacterController>& fields);

    Vector3 center() const { return m_center; }
    /// Throws `ArgumentRange` for a value that is not finite.
    void setCenter(Vector3 center);
    float radius() const { return m_radius; }
    void setRadius(float radius);
    float height() const { return m_height; }
    void setHeight(float height);

protected:
    ColliderShape BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0, 0, 0};
    float m_radius = 0.5f;
    float m_height = 2.0f;
};

}  // namespace Orrin
