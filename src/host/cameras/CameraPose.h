#pragma once
// Where a shot puts the camera: position, rotation and lens field of view.
#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"

namespace Orrin {

struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float fieldOfView = 60.0f;

    /// `t` from 0 (a) to 1 (b): positions and lenses linearly, rotations along the sphere.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace Orrin
