#pragma once
// A rotation as a unit quaternion. `a * b` rotates by b first, then by a; `q * v` rotates a
// vector. Euler angles are degrees applied about Z, then X, then Y (each about the fixed axes),
// and read back each in [0, 360). Two rotations are equal when the dot product of their
// quaternions exceeds 0.999999, as scripts and stored scenes expect.
#include "base/math/Vector3.h"

namespace Orrin {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    /// Rotates a point.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }

    /// Component 0 to 3 (x, y, z, w); throws `IndexRange` otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    /// The angles in degrees, each in [0, 360). At X of 90 or 270 the Z turn is folded into Y.
    Vector3 eulerAngles() const;
    /// This rotation at length 1; identity for a zero quaternion.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    /// The angle in degrees and the unit axis of this rotation; axis X for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    /// `angle` degrees about `axis` (any length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The rotation that turns Forward to `forward` and keeps Up as near to `upwards` as it can.
    /// Identity for a zero forward; when `upwards` is parallel to `forward`, the shortest turn
    /// from Forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    /// The shortest rotation that turns the direction `from` to the direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    /// The angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    /// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most `maxDegrees`; a negative step turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// The rotation whose columns are the given orthonormal axes.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);
};

}  // namespace Orrin
