/*
 * Builds rotations from angles, axes and directions, reads them back and blends between them.
 * Builders given a zero direction return identity instead of dividing by zero. RotateTowards turns
 * a step in degrees into a fraction for SlerpUnclamped, which in turn hands nearly equal rotations
 * to LerpUnclamped. Since q and -q are the same rotation, the blends negate one input when the dot
 * product is negative.
 */
#include "base/math/Quaternion.h"

#include "base/math/VectorAlgorithms.h"

#include <cmath>

namespace Orrin {

namespace {

// Pointers to members let both index operators pick a named field without treating the struct as
// an array. The order here defines what each index means.
constexpr float Quaternion::*kParts[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                         &Quaternion::w};

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Angles read back land in [0, 360); rounding can carry a tiny negative angle to 360 itself.
float WrapDegrees(float radians) {
    float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
    return degrees >= 360.0f ? 0.0f : degrees;
}

// Below this cosine of the X angle the Y and Z axes line up and only their sum is known.
constexpr float kGimbalCosine = 5e-4f;

}  // namespace

float Quaternion::operator[](int index) const {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}
float& Quaternion::operator[](int index) {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) {
        return Identity();
    }
    return Scaled(*this, 1.0f / length);
}

// A quaternion holds the sine and cosine of half the angle, hence the 0.5. A Y of 90 alone gives
// {0, 0.7071, 0, 0.7071}. The product order fixes the Euler convention, and eulerAngles must be
// changed along with it.
Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f;
    float hy = y * Mathf::Deg2Rad * 0.5f;
    float hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // The entries of the rotation matrix Ry * Rx * Rz that the three angles can be read from.
    Quaternion q = normalized();
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    // m10 and m11 are cos X times the sine and cosine of Z, so the length of the pair is |cos X|.
    // X is therefore read between -90 and 90 before wrapping, and Euler(100, 0, 0) reads back as
    // (80, 180, 180), the same rotation.
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ax = std::atan2(-m12, cosX);
    // Here m02, m22, m10 and m11 are all close to zero and their atan2 would be noise, so Y is
    // taken from m20 and m00 with Z set to 0.
    if (cosX < kGimbalCosine) {
        return {WrapDegrees(ax), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(ax), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can leave w slightly outside [-1, 1] even after normalising, and acos would then
    // return NaN.
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

// A half turn about Y has a trace of -1 and m11 as its largest diagonal entry, so s = sqrt(4) * 2
// = 4 and the result is {0, 1, 0, 0}.
Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    // Divide by the largest of the four candidates, so that no division loses precision.
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 z = forward.normalized();
    if (z == Vector3::Zero()) {
        return Identity();
    }
    // The cross product vanishes when upwards is zero or parallel to z, which the next test
    // catches.
    Vector3 x = Vector3::Cross(upwards, z).normalized();
    if (x == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), z);
    }
    // Up is rebuilt from z and x, so upwards need not be at right angles to forward.
    return FromAxes(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite directions: any axis at right angles to them does.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // When a lies along X the first cross product is zero, and Up is then certain to give a
        // usable axis.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion up to
    // scale, so no trigonometry is needed. At 90 degrees both are 1 and normalise to 0.7071. Near
    // 180 degrees both fade to zero, which is why opposite directions are handled first.
    return Quaternion{c.x, c.y, c.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float norm = Dot(q, q);
    if (norm < Mathf::Epsilon) {
        return Identity();
    }
    // Dividing by the squared length makes this a true inverse for quaternions of other lengths
    // too: {0, 0, 0, 2} gives {0, 0, 0, 0.5}.
    return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / norm);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float cosine = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees are reported as exactly 0, which RotateTowards tests for.
    return cosine > 0.999999f ? 0.0f : 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // This branch also keeps the division by sine below away from zero.
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the arc is a line to float precision.
        return LerpUnclamped(a, b, t);
    }
    float theta = std::acos(cosine);
    float sine = std::sin(theta);
    return Sum(Scaled(a, std::sin((1.0f - t) * theta) / sine),
               Scaled(b, std::sin(t * theta) / sine))
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = Scaled(b, -1.0f);
    }
    return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        // Returning the target lands on it exactly and avoids dividing by a zero angle.
        return to;
    }
    // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot, while a
    // negative step passes through as a negative t, so the unclamped form is required.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Orrin
