/*
 * Converts between Euler degrees and quaternions, and blends and compares quaternions. `ToEuler`
 * undoes the Y * X * Z product of `FromEuler`, so the order must change in both together. The
 * formulas expect quaternions of unit length.
 */
#include "host/tween/EulerRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orrin::EulerRotation {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// The axis must have length 1. A quaternion holds half the angle: 90 degrees about Y gives roughly
// (0, 0.707, 0, 0.707).
Quaternion AboutAxis(float x, float y, float z, float degrees) {
    float half = degrees * kRadians * 0.5f;
    float s = std::sin(half);
    return {x * s, y * s, z * s, std::cos(half)};
}

float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // A tiny negative angle plus 360 can round to 360 itself, which must read as 0.
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AboutAxis(0, 1, 0, degrees.y) * AboutAxis(1, 0, 0, degrees.x) *
           AboutAxis(0, 0, 1, degrees.z);
}

Vector3 ToEuler(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine just past 1, where `asin` gives NaN.
    float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Within about 0.8 degrees of the poles the `atan2` arguments shrink towards zero and Y and Z
    // can no longer be told apart.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (xx + yy));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (xx + zz));
    } else {
        // Looking straight up or down: the Z turn folds into Y.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (yy + zz));
    }
    return {Wrap(x * kDegrees), Wrap(y * kDegrees), Wrap(z * kDegrees)};
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // `b` and its negative are the same rotation; the flip picks the nearer one.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations the sine nears zero, so the linear weights stay and the
    // normalising below corrects the length.
    if (dot < 0.9995f) {
        float angle = std::acos(std::min(dot, 1.0f));
        float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                 a.w * wa + b.w * wb};
    float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (length > 0.0f) {
        r = {r.x / length, r.y / length, r.z / length, r.w / length};
    }
    return r;
}

float Angle(Quaternion a, Quaternion b) {
    // The absolute value makes `q` and `-q` 0 degrees apart, and keeps the result within 0 to 180.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kDegrees;
}

}  // namespace Orrin::EulerRotation
