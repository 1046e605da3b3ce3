#pragma once
// A 4x4 transform acting on column vectors: `m * v`, with `a * b` applying b first. Stored
// column by column; element (row, column) is also reachable by index row + 4 * column, so
// m23 is index 14. Projections follow the GL clip conventions: the camera looks along -Z
// and depth maps to [-1, 1].
#include "base/math/Quaternion.h"
#include "base/math/Vector4.h"

#include <array>

namespace Orrin {

struct Matrix4x4 {
    /// Column-major; all zero by default, as the zero matrix is.
    std::array<float, 16> m{};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();

    /// Element by index row + 4 * column; throws `IndexRange` outside 0 to 15.
    float operator[](int index) const;
    float& operator[](int index);
    /// Element by row and column; throws `IndexRange` outside 0 to 3.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    /// Throws `IndexRange` outside 0 to 3.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    Matrix4x4 transpose() const;
    float determinant() const;
    /// The inverse; the zero matrix when none exists.
    Matrix4x4 inverse() const;
    bool isIdentity() const { return *this == Identity(); }

    /// The scale of the upper 3x3 part: its column lengths, x negated for a mirroring
    /// transform. Lossy, since a skewed matrix has no such scale.
    Vector3 lossyScale() const;
    /// The rotation of the upper 3x3 part once scale is taken out.
    Quaternion rotation() const;

    /// A point through the full transform, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// A point through the rotation, scale and translation only: faster, for affine matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// A direction: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// Translate * Rotate * Scale: scale first, then rotate, then move.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// `fieldOfView` is the vertical angle in degrees; `aspect` width over height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    /// The transform of an object at `from` whose forward axis faces `to` and whose up axis is
    /// as near to `up` as it can be. A camera's view matrix is its inverse with Z negated.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
};

}  // namespace Orrin
