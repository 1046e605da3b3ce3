/*
 * Builds, combines and takes apart column-major transforms. Columns 0 to 2 hold the images of the
 * x, y and z axes and column 3 the translation, and the builders, the decomposition and the point
 * functions all rely on that layout. Transpose, determinant and inverse go through glm, which
 * shares the storage order, so elements are copied across without rearranging. The public
 * accessors check their indices, while the product and some builders index the array directly.
 */
#include "base/math/Matrix4x4.h"

#include "base/Error.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

// Both store column by column.
glm::mat4 ToGlm(const Matrix4x4& a) {
    return glm::make_mat4(a.m.data());
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::copy_n(glm::value_ptr(g), 16, a.m.begin());
    return a;
}

int CheckedIndex(int index, int count) {
    if (index < 0 || index >= count) {
        ThrowIndex(index, count);
    }
    return index;
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

float Matrix4x4::operator[](int index) const {
    return m[CheckedIndex(index, 16)];
}
float& Matrix4x4::operator[](int index) {
    return m[CheckedIndex(index, 16)];
}

float Matrix4x4::operator()(int row, int column) const {
    // Row and column are checked separately because a bad pair can still form a valid index: row
    // 5, column 0 would silently read element (1, 1).
    return m[CheckedIndex(row, 4) + 4 * CheckedIndex(column, 4)];
}
float& Matrix4x4::operator()(int row, int column) {
    return m[CheckedIndex(row, 4) + 4 * CheckedIndex(column, 4)];
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[row + 4 * k] * b.m[k + 4 * column];
            }
            r.m[row + 4 * column] = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    // The product is the columns weighted by the vector's components, which is why w = 1 adds the
    // translation and w = 0 leaves it out.
    return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z +
           a.GetColumn(3) * v.w;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    int base = 4 * CheckedIndex(index, 4);
    return {m[base], m[base + 1], m[base + 2], m[base + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    int row = CheckedIndex(index, 4);
    // Neighbours in a row lie four elements apart, as each column is stored whole.
    return {m[row], m[row + 4], m[row + 8], m[row + 12]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    int base = 4 * CheckedIndex(index, 4);
    m[base] = column.x;
    m[base + 1] = column.y;
    m[base + 2] = column.z;
    m[base + 3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    int r = CheckedIndex(index, 4);
    m[r] = row.x;
    m[r + 4] = row.y;
    m[r + 8] = row.z;
    m[r + 12] = row.w;
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::inverse() const {
    // Only a determinant of exactly zero counts as singular; a nearly singular matrix is still
    // inverted and can give very large elements.
    if (determinant() == 0.0f) {
        return Zero();
    }
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 x = GetColumn(0).ToVector3();
    Vector3 y = GetColumn(1).ToVector3();
    Vector3 z = GetColumn(2).ToVector3();
    float sx = x.magnitude();
    // A negative triple product means the axes are mirrored. Columns alone can't tell which axis
    // was flipped, so x takes the sign: Scale(1, -1, 1) reports (-1, 1, 1).
    if (Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f) {
        sx = -sx;
    }
    return {sx, y.magnitude(), z.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 scale = lossyScale();
    // A collapsed axis has no direction to recover, and dividing by its length would give NaN.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
        return Quaternion::Identity();
    }
    // Dividing by the signed x scale also undoes the mirroring, so FromAxes receives axes of a
    // proper rotation.
    return Quaternion::FromAxes(GetColumn(0).ToVector3() / scale.x,
                                GetColumn(1).ToVector3() / scale.y,
                                GetColumn(2).ToVector3() / scale.z);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector4 r = *this * Vector4::From(point, 1.0f);
    // After a projection w varies with depth, and this division produces the perspective
    // shrinking. For affine matrices w is 1, so MultiplyPoint3x4 gives the same point.
    return r.ToVector3() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return (*this * Vector4::From(point, 1.0f)).ToVector3();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return (*this * Vector4::From(vector, 0.0f)).ToVector3();
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r = Identity();
    r.SetColumn(3, Vector4::From(offset, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r = Identity();
    r.SetColumn(0, Vector4::From(q * Vector3::Right()));
    r.SetColumn(1, Vector4::From(q * Vector3::Up()));
    r.SetColumn(2, Vector4::From(q * Vector3::Forward()));
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r;
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the rotated columns equals multiplying by a scale matrix on the right, without the
    // full products. With no rotation, scale 2 and x offset 5, a point at x = 1 lands at 7.
    r.SetColumn(0, r.GetColumn(0) * scale.x);
    r.SetColumn(1, r.GetColumn(1) * scale.y);
    r.SetColumn(2, r.GetColumn(2) * scale.z);
    r.SetColumn(3, Vector4::From(position, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // This is the cotangent of half the angle: 90 degrees gives 1, and a narrower view gives a
    // larger factor.
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3. A point at z = -1 gets depth -1 over w
    // = 1, and one at z = -3 gets 3 over w = 3, so the ends map to -1 and 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Puts -z into w for the later divide; element (3, 3) must stay 0 for that.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = Identity();
    // Each axis is scaled to a width of 2 and then centred: left 0 and right 10 give 0.2 and -1,
    // so 0 maps to -1 and 10 to 1. Opposite planes must differ, or the divisions are by zero.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // The direction runs from the object to its target because Rotate places the forward axis in
    // column 2.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

}  // namespace Orrin
