/*
 * Implements the larger Vector3 operations, passing most of the work to VectorAlgorithms and
 * adding the plane, reflection and signed-angle formulas on top.
 */
#include "base/math/Vector3.h"

#include "base/math/VectorAlgorithms.h"

namespace Orrin {

namespace {
constexpr float Vector3::*kParts[] = {&Vector3::x, &Vector3::y, &Vector3::z};
}

float Vector3::operator[](int index) const {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 3)];
}
float& Vector3::operator[](int index) {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 3)];
}

float Vector3::magnitude() const {
    return VectorAlgorithms::Magnitude(*this);
}
Vector3 Vector3::normalized() const {
    return VectorAlgorithms::Normalized(*this);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return VectorAlgorithms::MoveTowards(current, target, maxDistance);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return VectorAlgorithms::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    return VectorAlgorithms::Project(v, onNormal);
}

// Removes the part of v along the normal: (1, 2, 3) with normal (0, 1, 0) leaves (1, 0, 3).
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

// The normal is not normalised here, and its length enters twice: (0, -1, 0) against (0, 2, 0)
// gives (0, 7, 0) instead of (0, 1, 0).
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return VectorAlgorithms::Angle(from, to);
}

// The axis decides only the sign; the size is still the full angle between the vectors, not the
// turn measured about the axis. From X to Y is +90 about (0, 0, 1) and -90 about (0, 0, -1).
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorAlgorithms::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Orrin
