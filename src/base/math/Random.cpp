/*
 * Produces a repeatable stream of numbers, and the vectors, rotations and colours drawn from it.
 * Every draw comes down to NextBits, which advances the four-word state, so the number and order
 * of draws are part of the result: changing either shifts everything that follows for the same
 * seed. The default stream is an ordinary generator looked up through Services.
 */
#include "base/math/Random.h"

#include "base/Error.h"
#include "base/Services.h"

#include <cmath>

namespace Orrin {

namespace {

// k must lie between 1 and 31, since a k of 0 would shift right by the full 32 bits, which is
// undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Advances x through the reference, so successive calls in Seed yield different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct DefaultRandomState {
    Random random{0};
};

}  // namespace

Random::Random(std::uint32_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    m_state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
               static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

void Random::setState(const State& state) {
    if (state == State{}) {
        ThrowArgument("state", "is all zero");
    }
    m_state = state;
}

std::uint32_t Random::NextBits() {
    // The result is taken from the state before this step changes it.
    std::uint32_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    // Saved now because m_state[1] is overwritten before this value is needed.
    std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's significand exactly, so every step of 1 / (2^24 - 1) is exact.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    // An empty range returns without consuming any bits.
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits because max - min can overflow an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draw again below the last whole multiple of the span, which would favour low results.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t bits;
    // For a span of 6 the limit is 4294967292, so only the top four values are redrawn.
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    // Rejection keeps the draw uniform and free of trigonometry, whose last bit varies
    // between maths libraries.
    while (true) {
        // Braces evaluate the draws from left to right. As ordinary function arguments their order
        // would be unspecified, and x and y could swap between compilers.
        Vector2 p{Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        Vector3 p{Signed(), Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float squared = p.sqrMagnitude();
        // Points within about 0.001 of the centre are redrawn, as their direction is too coarse to
        // scale up.
        if (squared > 1e-6f) {
            return p / std::sqrt(squared);
        }
    }
}

Quaternion Random::rotation() {
    // A point drawn uniformly in the 4D ball, pushed out to its surface, is a uniform rotation.
    while (true) {
        Quaternion q{Signed(), Signed(), Signed(), Signed()};
        float squared = Quaternion::Dot(q, q);
        if (squared <= 1.0f && squared > 1e-6f) {
            float scale = 1.0f / std::sqrt(squared);
            return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
        }
    }
}

// Takes four draws in the order hue, saturation, value, alpha, even where a range is a single
// number.
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    float h = Range(hueMin, hueMax);
    float s = Range(saturationMin, saturationMax);
    float v = Range(valueMin, valueMax);
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Range(alphaMin, alphaMax);
    return c;
}

Random& Random::Default() {
    return Services::Get<DefaultRandomState>().random;
}

void Random::SeedDefault(std::uint32_t seed) {
    Default().Seed(seed);
}

}  // namespace Orrin
