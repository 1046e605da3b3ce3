#pragma once
// The free-look rig: three orbit shots (top, middle, bottom) around one target, each a child
// shot with an orbital transposer. The horizontal axis turns all three about the target; the
// vertical axis (0 bottom, 0.5 middle, 1 top) blends between neighbouring orbits. Follow and
// look-at targets and the lens are shared by the three.
//
// The rigs are the children named "TopRig", "MiddleRig" and "BottomRig"; those missing when the
// rig wakes are made then, with their own orbits.
#include "host/cameras/VirtualCameraBase.h"

#include <array>

namespace Orrin {

class OrbitalTransposer;
class VirtualCamera;

class FreeLook : public VirtualCameraBase {
    ORRIN_OBJECT(FreeLook, VirtualCameraBase)
public:
    FreeLook() = default;
    static void Describe(Fields<FreeLook>& fields);
    static constexpr int kRigCount = 3;

    /// Rig 0 top, 1 middle, 2 bottom, made on first need; null once a rig was destroyed.
    /// Throws `IndexRange` outside 0 to 2.
    VirtualCamera* GetRig(int index);
    /// The orbital transposer of a rig, or null.
    OrbitalTransposer* GetOrbit(int index);

    /// The heading of the orbits in degrees, any value (it is not wrapped).
    float horizontalAxisValue() const { return m_xAxisValue; }
    void setHorizontalAxisValue(float degrees);
    float verticalAxisValue() const { return m_yAxisValue; }
    /// Clamped to 0 to 1.
    void setVerticalAxisValue(float value);

    void setFollow(Transform* target) override;
    void setLookAt(Transform* target) override;
    void setFieldOfView(float degrees) override;

    CameraPose UpdatePose(float deltaTime) override;
    void ResetDamping() override;

protected:
    void Awake() override;

private:
    /// Finds or makes the three rigs, once.
    void EnsureRigs();
    void ShareTargets();

    std::array<Ref<VirtualCamera>, kRigCount> m_rigs;
    float m_xAxisValue = 0.0f;
    float m_yAxisValue = 0.5f;
    bool m_rigsMade = false;
};

}  // namespace Orrin
