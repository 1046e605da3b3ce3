#pragma once
// A body that circles its target: `radius` away on the ground plane and `heightOffset` above,
// at a heading in degrees clockwise from world +Z seen from above.
#include "host/cameras/Transposer.h"

namespace Orrin {

class OrbitalTransposer : public Transposer {
    ORRIN_OBJECT(OrbitalTransposer, Transposer)
public:
    OrbitalTransposer() = default;
    static void Describe(Fields<OrbitalTransposer>& fields);

    float radius() const { return m_radius; }
    void setRadius(float radius);
    float heightOffset() const { return m_heightOffset; }
    void setHeightOffset(float height);
    /// Any number of degrees; the free-look sets it from its horizontal axis.
    float heading() const { return m_heading; }
    void setHeading(float degrees);

protected:
    Vector3 GoalOffset() const override;

private:
    float m_radius = 3.0f;
    float m_heightOffset = 2.5f;
    float m_heading = 0.0f;
};

}  // namespace Orrin
