#pragma once
// A rotation tween towards Euler angles, in one of the four rotate modes.
#include "host/tween/ValueTween.h"

namespace Orrin {

class RotationTween final : public ValueTween<Quaternion> {
public:
    void SetMode(RotateMode mode) { m_mode = mode; }
    /// The end Euler angles, as given.
    void SetEndAngles(Vector3 degrees) { m_angles = degrees; }

protected:
    void Startup() override;
    void Render(float eased, std::int64_t loop, bool, bool) override;
    bool ApplyFrom(bool relative) override;
    float SpeedDistance() const override;
    void ResetKind() override;

private:
    RotateMode m_mode = RotateMode::Fast;
    Vector3 m_angles;      // as given
    Vector3 m_startEuler;  // FastBeyond360
    Vector3 m_endEuler;
    bool m_fromApplied = false;
};

}  // namespace Orrin
