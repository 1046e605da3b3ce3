#pragma once
// A 3D position, direction or scale in a left-handed space with Y up and Z forward. A plain
// single-precision value; equality is tolerant: two vectors are equal when their squared
// distance is below 1e-10.
#include "base/math/Vector2.h"

namespace Orrin {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    static constexpr Vector3 From(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    /// Component 0, 1 or 2; throws `IndexRange` otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    /// This direction at length 1, or zero when the vector is too short to have a direction.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// In this left-handed space Cross(Right, Up) is Forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// `v` projected on the line of `onNormal` (any length); zero for a zero normal.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// `normal` must have length 1.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    /// The unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// The angle signed by the turn's sense about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// The vector form of `Mathf::SmoothDamp`: one spring along the line to the target, with
    /// `maxSpeed` bounding the speed's length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

}  // namespace Orrin
