#pragma once
// A plain shot: its body (a transposer on the same object, if any) places it near the follow
// target, and it turns to face its look-at target; without them it stays where its object is.
// The shot's object is moved to the pose, so that the shot can be seen where it films from.
#include "host/cameras/VirtualCameraBase.h"

namespace Orrin {

class Transposer;

class VirtualCamera : public VirtualCameraBase {
    ORRIN_OBJECT(VirtualCamera, VirtualCameraBase)
public:
    VirtualCamera() = default;

    /// The transposer on this object, or null.
    Transposer* body() const;

    CameraPose UpdatePose(float deltaTime) override;
    void ResetDamping() override;
};

}  // namespace Orrin
