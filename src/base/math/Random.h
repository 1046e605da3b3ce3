#pragma once
// Seedable pseudo-random numbers. A generator is a value: copy it to fork a stream, keep its
// `state()` to replay one. The same seed gives the same numbers on every machine and build:
// the bits come from a fixed algorithm (xoshiro128**, seeded through splitmix64), and floats
// are made from them with exact arithmetic and square roots only.
//
// `Random::Default()` is the running host's own stream, kept in its `Services` and seeded by
// the host at start-up (from its seed option); without that it starts from seed 0.
#include "base/math/Color.h"
#include "base/math/Quaternion.h"

#include <array>
#include <cstdint>

namespace Orrin {

class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    const State& state() const { return m_state; }
    /// Resumes a stream from a kept state. Throws `Argument` for the all-zero state, from
    /// which the generator would never move.
    void setState(const State& state);

    /// The next 32 raw bits.
    std::uint32_t NextBits();
    /// Uniform in [0, 1], both ends included.
    float value();
    /// Uniform in [min, max), with no bias; `min` itself when max <= min.
    int Range(int min, int max);
    /// Uniform in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    /// A rotation drawn uniformly from all rotations.
    Quaternion rotation();
    /// An opaque-or-not colour from uniform hue, saturation, value and alpha in the ranges.
    Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0,
                   float saturationMax = 1, float valueMin = 0, float valueMax = 1,
                   float alphaMin = 1, float alphaMax = 1);

    /// The running host's stream; throws `InvalidOperation` when no host runs.
    static Random& Default();
    /// Restarts the running host's stream from `seed`.
    static void SeedDefault(std::uint32_t seed);

private:
    /// Uniform in [-1, 1].
    float Signed() { return Range(-1.0f, 1.0f); }

    State m_state{};
};

}  // namespace Orrin
