/*
 * Gives each value type the same set of overloads, so that code written for one type works for the
 * others: take the change between two values, step along it, measure it and round the result.
 * Integers are clamped where they would overflow, and compound types work component by component.
 */
#pragma once
// The arithmetic that value tweens need of each value type: differences, steps along a change,
// lengths for speed-based tweens, and rounding for snapping.
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"

#include <climits>
#include <cmath>

namespace Orrin::TweenMath {

inline float Round(float v) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(v);
}

inline float Difference(float a, float b) {
    return a - b;
}
inline float Sum(float a, float b) {
    return a + b;
}
inline float Along(float start, float change, float k) {
    // The factor is not clamped, so one above 1 overshoots: start 2, change 10 and k 1.2 give 14.
    return start + change * k;
}
inline float Length(float v) {
    return std::fabs(v);
}
inline float Snap(float v) {
    return Round(v);
}

// Integers step through doubles and round to the nearest, clamped to the range of int.
inline int ClampToInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}
inline int Difference(int a, int b) {
    // Widened before subtracting, as int overflow is undefined: 2000000000 minus -2000000000 is
    // 4000000000, which clamps to 2147483647.
    return ClampToInt(static_cast<long long>(a) - b);
}
inline int Sum(int a, int b) {
    return ClampToInt(static_cast<long long>(a) + b);
}
inline int Along(int start, int change, float k) {
    double v = static_cast<double>(start) + static_cast<double>(change) * k;
    // Written as a negation so that NaN lands here too and does not reach lround.
    if (!(v >= static_cast<double>(INT_MIN))) {
        return INT_MIN;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    // Start 10, change 5 and k 0.5 give 12.5, which rounds to 13.
    return static_cast<int>(std::lround(v));
}
inline float Length(int v) {
    // Converted before fabs, because INT_MIN has no positive counterpart in int.
    return std::fabs(static_cast<float>(v));
}
inline int Snap(int v) {
    return v;
}

inline Vector2 Difference(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector2 Sum(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector2 Along(Vector2 start, Vector2 change, float k) {
    return start + change * k;
}
inline float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline Vector2 Snap(Vector2 v) {
    return {Round(v.x), Round(v.y)};
}

inline Vector3 Difference(Vector3 a, Vector3 b) {
    return a - b;
}
inline Vector3 Sum(Vector3 a, Vector3 b) {
    return a + b;
}
inline Vector3 Along(const Vector3& start, const Vector3& change, float k) {
    return {start.x + change.x * k, start.y + change.y * k, start.z + change.z * k};
}
inline float Length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
inline Vector3 Snap(Vector3 v) {
    return {Round(v.x), Round(v.y), Round(v.z)};
}

inline Vector4 Difference(Vector4 a, Vector4 b) {
    return a - b;
}
inline Vector4 Sum(Vector4 a, Vector4 b) {
    return a + b;
}
inline Vector4 Along(Vector4 start, Vector4 change, float k) {
    return start + change * k;
}
inline float Length(Vector4 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
}
inline Vector4 Snap(Vector4 v) {
    return {Round(v.x), Round(v.y), Round(v.z), Round(v.w)};
}

// Colours never snap: their channels live in 0 to 1.
inline Color Difference(Color a, Color b) {
    return a - b;
}
inline Color Sum(Color a, Color b) {
    return a + b;
}
inline Color Along(Color start, Color change, float k) {
    return start + change * k;
}
// Alpha weighs as much as the other channels, so a pure fade has a length too.
inline float Length(Color v) {
    return std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b + v.a * v.a);
}
inline Color Snap(Color v) {
    return v;
}

inline Rect Difference(Rect a, Rect b) {
    return {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height};
}
inline Rect Sum(Rect a, Rect b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}
inline Rect Along(Rect start, Rect change, float k) {
    return {start.x + change.x * k, start.y + change.y * k, start.width + change.width * k,
            start.height + change.height * k};
}
// Size counts like position: a move by 3 in x with 4 more width has length 5.
inline float Length(Rect v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.width * v.width + v.height * v.height);
}
inline Rect Snap(Rect v) {
    // Position and size round separately, so the far edge may differ from its own rounding: x 0.4
    // and width 10.4 give an edge at 10, though 10.8 rounds to 11.
    return {Round(v.x), Round(v.y), Round(v.width), Round(v.height)};
}

}  // namespace Orrin::TweenMath
