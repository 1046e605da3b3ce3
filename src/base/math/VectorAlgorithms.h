#pragma once
// The algorithms that Vector2, Vector3 and Vector4 share, written once over any of them.
// Included by their sources only.
#include "base/Error.h"
#include "base/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Orrin::VectorAlgorithms {

// Shorter vectors have no reliable direction.
inline constexpr float kMinimumLength = 1e-5f;

template <class V>
float Magnitude(V v) {
    return std::sqrt(V::Dot(v, v));
}

template <class V>
V Normalized(V v) {
    float length = Magnitude(v);
    return length > kMinimumLength ? v / length : V::Zero();
}

template <class V>
V MoveTowards(V current, V target, float maxDistance) {
    V delta = target - current;
    float squared = V::Dot(delta, delta);
    if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) {
        return target;
    }
    return current + delta / std::sqrt(squared) * maxDistance;
}

template <class V>
V ClampMagnitude(V v, float maxLength) {
    if (V::Dot(v, v) > maxLength * maxLength) {
        return Normalized(v) * maxLength;
    }
    return v;
}

template <class V>
V Project(V v, V onNormal) {
    float squared = V::Dot(onNormal, onNormal);
    if (squared < Mathf::Epsilon) {
        return V::Zero();
    }
    return onNormal * (V::Dot(v, onNormal) / squared);
}

template <class V>
float Angle(V from, V to) {
    float denominator = std::sqrt(V::Dot(from, from) * V::Dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// A number is a vector of one component to the spring below.
inline float Dot(float a, float b) {
    return a * b;
}
inline float ClampMagnitude(float v, float maxLength) {
    return Mathf::Clamp(v, -maxLength, maxLength);
}
template <class V>
float Dot(V a, V b) {
    return V::Dot(a, b);
}

/// A critically damped spring, integrated exactly but for the exponential, which a polynomial
/// stands in for (well under a percent off for the steps games take). The change per step is
/// clamped by length to what `maxSpeed` allows, and the result never passes the target.
template <class V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V goal = target;
    V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (Dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = V{};
    }
    return output;
}

inline int CheckedIndex(int index, int count) {
    if (index < 0 || index >= count) {
        ThrowIndex(index, count);
    }
    return index;
}

}  // namespace Orrin::VectorAlgorithms
