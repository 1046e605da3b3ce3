#pragma once
// A rigid body: carries the colliders on its object and below it, and moves them in physics
// steps.
//
// A kinematic body moves only where it is put: through its transform, or with MovePosition
// and MoveRotation, which take effect at the next physics step. A body that is not kinematic
// also moves by its velocity, and falls by the world's gravity when `useGravity` is set; it
// is not pushed back by other colliders.
#include "base/math/Vector.h"
#include "host/object/Component.h"

#include <optional>

namespace Orrin {

template <class T>
class Fields;

class Rigidbody : public Component {
    ORRIN_OBJECT(Rigidbody, Component)
public:
    Rigidbody() = default;
    static void Describe(Fields<Rigidbody>& fields);

    bool isKinematic() const { return m_isKinematic; }
    void setIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool useGravity) { m_useGravity = useGravity; }
    /// World units a second. Throws `ArgumentRange` for a value that is not finite.
    Vector3 velocity() const { return m_velocity; }
    void setVelocity(Vector3 velocity);
    float mass() const { return m_mass; }
    /// Throws `ArgumentRange` unless positive and finite.
    void setMass(float mass);

    /// The world position and rotation the next physics step moves the body to.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// Moves the body through one step; the collision world calls it.
    void Advance(double seconds, Vector3 gravity);

protected:
    void OnEnable() override;
    void Deactivated() override;

private:
    /// The colliders this body carries pair up differently now.
    void RefilterColliders();

    bool m_isKinematic = false;
    bool m_useGravity = true;
    Vector3 m_velocity{0, 0, 0};
    float m_mass = 1.0f;
    std::optional<Vector3> m_targetPosition;
    std::optional<Quaternion> m_targetRotation;
    bool m_simulated = false;
    friend class Collider;
};

}  // namespace Orrin
