/*
 * Builds and samples a row of offsets that carry a value away from its start and back.
 * BuildKeyframes runs at startup, draws on the TweenState's random source and fills the caller's
 * vector; each render then hands that vector to SampleKeyframes, which blends linearly between two
 * neighbours. For rotations, ApplyEulerOffset turns the blended offset into a quaternion. The
 * first and last points are zero, so progress 0 and 1 both leave the start value unshifted.
 */
#include "host/tween/KeyframeTween.h"

#include "host/tween/EulerRotation.h"
#include "host/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orrin::Detail {

namespace {
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
constexpr int kMostKeyframes = 1000;

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
Vector3 Scaled(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 RandomDirection(TweenState& state) {
    float z = 2.0f * state.Random() - 1.0f;
    float phi = 2.0f * std::numbers::pi_v<float> * state.Random();
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Turns `v` by `degrees` about a unit `axis` (Rodrigues).
Vector3 Turn(Vector3 v, Vector3 axis, float degrees) {
    float a = degrees * kRadians;
    float c = std::cos(a);
    float s = std::sin(a);
    float d = axis.x * v.x + axis.y * v.y + axis.z * v.z;
    Vector3 cross = Cross(axis, v);
    return v * c + cross * s + axis * (d * (1.0f - c));
}
}  // namespace

void BuildKeyframes(const KeyframeSettings& settings, float duration, TweenState& state,
                    std::vector<Vector3>& points) {
    points.clear();
    // Ten a second over 0.5 seconds gives 5 segments, so 6 points. The cap comes before the cast
    // because converting a float too large for int is undefined; a NaN or infinite product takes
    // the cap too.
    float wanted = static_cast<float>(std::max(settings.vibrato, 1)) * std::max(duration, 0.0f);
    int count = std::isfinite(wanted) ? static_cast<int>(std::min(std::round(wanted), 1000.0f))
                                      : kMostKeyframes;
    count = std::clamp(count, 2, kMostKeyframes);
    points.reserve(static_cast<std::size_t>(count) + 1);
    points.push_back(Vector3{});
    float randomness =
        std::clamp(std::isfinite(settings.randomness) ? settings.randomness : 0.0f, 0.0f, 180.0f);
    float elasticity =
        std::clamp(std::isfinite(settings.elasticity) ? settings.elasticity : 1.0f, 0.0f, 1.0f);
    // Without z strength the directions stay in the xy plane and turn about z alone.
    bool flat = settings.strength.z == 0.0f;
    Vector3 direction = flat ? Vector3{1, 0, 0} : RandomDirection(state);
    if (flat) {
        float a = 360.0f * state.Random() * kRadians;
        direction = {std::cos(a), std::sin(a), 0};
    }
    for (int i = 1; i < count; ++i) {
        float fade = static_cast<float>(count - i) / static_cast<float>(count);
        if (settings.kind == KeyframeSettings::Kind::Punch) {
            // With 5 segments and elasticity 0.5 the swings are 0.8, -0.3, 0.2 and -0.1 of the
            // strength.
            float swing = (i % 2 == 1 ? 1.0f : -1.0f) * fade * (i == 1 ? 1.0f : elasticity);
            points.push_back(settings.strength * swing);
            continue;
        }
        float turn = 180.0f + (2.0f * state.Random() - 1.0f) * randomness;
        if (flat) {
            direction = Turn(direction, Vector3{0, 0, 1}, turn);
        } else {
            // The cross product is perpendicular to the direction, so the direction turns by the
            // full angle. Near-parallel vectors give almost no length to divide by, hence the
            // fixed axis.
            Vector3 axis = Cross(direction, RandomDirection(state));
            float length = Length(axis);
            axis = length > 1e-6f ? axis / length : Vector3{0, 1, 0};
            direction = Turn(direction, axis, turn);
        }
        float size = settings.fadeOut ? fade : 1.0f;
        points.push_back(Scaled(direction, settings.strength) * size);
    }
    points.push_back(Vector3{});
}

Vector3 SampleKeyframes(const std::vector<Vector3>& points, float t) {
    if (points.size() < 2) {
        return {};
    }
    float segments = static_cast<float>(points.size() - 1);
    // Six points and t = 0.5 give p = 2.5, halfway from points[2] to points[3]. A NaN t fails the
    // first test and samples the start.
    float p = (t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f) * segments;
    auto i = static_cast<std::size_t>(p);
    if (i >= points.size() - 1) {
        return points.back();
    }
    float f = p - static_cast<float>(i);
    return points[i] + (points[i + 1] - points[i]) * f;
}

Quaternion ApplyEulerOffset(Quaternion start, Vector3 degrees) {
    return start * EulerRotation::FromEuler(degrees);
}

}  // namespace Orrin::Detail
