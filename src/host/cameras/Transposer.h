#pragma once
// The body of a shot: keeps the shot at an offset from its follow target, each world axis
// easing towards its goal over its damping time (0: at once).
#include "base/math/Vector3.h"
#include "host/object/Component.h"

namespace Orrin {

template <class T>
class Fields;

class Transposer : public Component {
    ORRIN_OBJECT(Transposer, Component)
public:
    Transposer() = default;
    static void Describe(Fields<Transposer>& fields);

    /// World offset from the follow target.
    Vector3 followOffset() const { return m_followOffset; }
    void setFollowOffset(Vector3 offset) { m_followOffset = offset; }
    /// Seconds to cover most of the way to the goal, per axis; negative values count as 0.
    float xDamping() const { return m_damping.x; }
    void setXDamping(float seconds);
    float yDamping() const { return m_damping.y; }
    void setYDamping(float seconds);
    float zDamping() const { return m_damping.z; }
    void setZDamping(float seconds);

    /// Where the shot goes this frame, given its follow target's position.
    Vector3 Place(Vector3 targetPosition, float deltaTime);
    /// The next `Place` lands on the goal.
    void ResetDamping() { m_hasPrevious = false; }

protected:
    /// The goal relative to the target; the orbit turns it about the target.
    virtual Vector3 GoalOffset() const { return m_followOffset; }

private:
    Vector3 m_followOffset{0, 0, -10};
    Vector3 m_damping{1, 1, 1};
    Vector3 m_previous;
    bool m_hasPrevious = false;
};

}  // namespace Orrin
