#pragma once
// Rotations as the tweens need them. Euler angles are degrees applied Z, then X, then Y, and
// read back in [0, 360).
#include "base/math/Vector.h"

namespace Orrin::EulerRotation {

Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation);
/// The shortest arc from `a` to `b`, at `t` in 0 to 1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
/// The angle between two rotations, in degrees.
float Angle(Quaternion a, Quaternion b);

}  // namespace Orrin::EulerRotation
