#pragma once
// The value forms of positions, directions, scales and rotations, for code that uses them all.
#include "base/math/Quaternion.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
