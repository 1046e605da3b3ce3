/*
 * Compares floating-point results within a tolerance and returns a gtest AssertionResult, so that
 * EXPECT_TRUE can show the offending values. The stream operators sit in namespace Orrin so that
 * argument-dependent lookup finds them for the types declared there, also from inside gtest.
 * Vectors and matrices are compared element by element, angles round the circle, and rotations by
 * their dot product.
 */
#pragma once
// Near-equality for the maths tests, with the values printed on failure.
#include "base/math/Color.h"
#include "base/math/Matrix4x4.h"
#include "base/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Orrin {

inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& out, Color32 c) {
    // Without the casts, byte-sized channels would print as characters.
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}

template <class V>
::testing::AssertionResult Near(V actual, V expected, float tolerance = 1e-4f) {
    // The element count comes from the size, 12 bytes giving 3, so V must hold floats and nothing
    // else.
    for (int i = 0; i < static_cast<int>(sizeof(V) / sizeof(float)); ++i) {
        // Written as a negated <= so that NaN, which fails every ordered comparison, counts as a
        // mismatch.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                             float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            // The index runs down the columns: 14 is row 2, column 3.
            return ::testing::AssertionFailure()
                   << "element " << i << " is " << actual[i] << ", expected " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

/// Angles compared round the circle, so that 359.9999 is near 0.
inline ::testing::AssertionResult NearAngles(Vector3 actual, Vector3 expected,
                                             float tolerance = 2e-3f) {
    for (int i = 0; i < 3; ++i) {
        // The remainder lies between -180 and 180: 359.9999 against 0 leaves -0.0001, a gap of
        // 0.0001.
        float gap = std::fabs(std::remainder(actual[i] - expected[i], 360.0f));
        if (!(gap <= tolerance)) {
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

/// The same rotation: q and -q turn alike, though as quaternions they are not equal.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // bound lets through about half a degree.
    if (std::fabs(Quaternion::Dot(actual, expected)) > 0.99999f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " turns otherwise than " << expected;
}

}  // namespace Orrin
