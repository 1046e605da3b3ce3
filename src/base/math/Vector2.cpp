/*
 * Implements the larger Vector2 operations, passing length, movement, angle and damping work to
 * VectorAlgorithms and keeping here the parts that depend on having two components.
 */
#include "base/math/Vector2.h"

#include "base/math/VectorAlgorithms.h"

namespace Orrin {

namespace {
constexpr float Vector2::*kParts[] = {&Vector2::x, &Vector2::y};
}

float Vector2::operator[](int index) const {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 2)];
}
float& Vector2::operator[](int index) {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 2)];
}

float Vector2::magnitude() const {
    return VectorAlgorithms::Magnitude(*this);
}
Vector2 Vector2::normalized() const {
    return VectorAlgorithms::Normalized(*this);
}

// Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return VectorAlgorithms::MoveTowards(current, target, maxDistance);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return VectorAlgorithms::ClampMagnitude(v, maxLength);
}

// The normal must have length 1. Direction (1, -1) against normal (0, 1) has a dot product of -1
// and becomes (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return VectorAlgorithms::Angle(from, to);
}

// The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorAlgorithms::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Orrin
