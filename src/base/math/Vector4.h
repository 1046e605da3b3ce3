#pragma once
// A 4D value: homogeneous points, shader parameters. Equality is tolerant, as for the other
// vectors.
#include "base/math/Vector3.h"

namespace Orrin {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    static constexpr Vector4 From(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    friend Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    /// Component 0 to 3; throws `IndexRange` otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const;
    /// This direction at length 1, or zero when the vector is too short to have a direction.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistance);
    /// `v` projected on the line of `onNormal`; zero for a zero normal.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
};

}  // namespace Orrin
