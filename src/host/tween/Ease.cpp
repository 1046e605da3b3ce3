/*
 * Computes the easing curves in one switch, `Evaluate`, which clamps the time and leaves the
 * bounce, elastic and flash shapes to helpers. Two routes lead there: `EaseValue` picks the ease
 * at run time, while `EaseFunctionOf` returns a function from a table in which each entry has its
 * ease fixed at compile time. Both run the same code, and nothing is kept between calls.
 */
#include "host/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace Orrin {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas of equal steepness that meet at the value 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends on 1
// at t = 1.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) {
        return k * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

// The phase shift that makes an elastic curve of this amplitude start and end on its target.
float ElasticShift(float& amplitude, float period) {
    // A wave lower than 1 cannot reach the target, so the amplitude is raised in the caller's
    // variable as well. The quarter period is what the formula below gives for amplitude 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude times the sine of the shift is 1. Amplitude 2 gives asin(0.5), a
    // twelfth of the period.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float ElasticIn(float t, float amplitude, float period) {
    // The ends are returned outright because the decay never reaches zero: with amplitude 1 and
    // period 0.3 the formula would give about -0.0005 at t = 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    if (period == 0.0f) {
        period = 0.3f;
    }
    // Must follow the default for `period`, which it divides, and come before the result, since it
    // may raise `amplitude`.
    float s = ElasticShift(amplitude, period);
    t -= 1.0f;
    return -(amplitude * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float ElasticOut(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    if (period == 0.0f) {
        period = 0.3f;
    }
    float s = ElasticShift(amplitude, period);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float ElasticInOut(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    if (period == 0.0f) {
        period = 0.45f;
    }
    float s = ElasticShift(amplitude, period);
    // Time now runs from -1 to 1, with a growing wave before 0 and a fading one after it. Both
    // halves give 0.5 at 0, so they join without a step.
    t = t * 2.0f - 1.0f;
    float wave = std::sin((t - s) * kTwoPi / period);
    if (t < 0.0f) {
        return -0.5f * amplitude * std::exp2(10.0f * t) * wave;
    }
    return 0.5f * amplitude * std::exp2(-10.0f * t) * wave + 1.0f;
}

// Flashes: the value runs to the end and back an odd number of times, so that it finishes on
// the end value; `warp` shapes where along the duration the flashes fall.
float FlashCurve(float u, float flashes, float damping) {
    // A NaN count fails the comparison and becomes 1.
    float n = flashes >= 1.0f ? std::min(flashes, 1000.0f) : 1.0f;
    int count = static_cast<int>(std::lround(n));
    int halves = 2 * count - 1;
    float p = u * static_cast<float>(halves);
    // At u = 1 the index equals `halves`, which is odd, and `f` is 0, so `wave` is 1 and the curve
    // ends on its target. Two flashes make three halves.
    int k = std::min(static_cast<int>(p), halves);
    float f = p - static_cast<float>(k);
    float wave = (k % 2 == 0) ? f : 1.0f - f;
    float fade = std::clamp(damping, 0.0f, 1.0f) * u;
    // Damping shrinks the distance from the end value as time passes. With two flashes, damping 1
    // and u = 0.5, `wave` is 0.5 and `fade` is 0.5, which gives 0.75.
    return 1.0f - (1.0f - wave) * (1.0f - fade);
}

float QuadInOut(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

}  // namespace

float DefaultEaseParameter(Ease ease) {
    switch (ease) {
        case Ease::ElasticIn:
        case Ease::ElasticOut:
        case Ease::ElasticInOut:
            return 1.0f;
        default:
            // The flash curves get this value too, and `FlashCurve` rounds it to two flashes.
            return kDefaultOvershoot;
    }
}

float EaseValue(Ease ease, float t) {
    return EaseValue(ease, t, DefaultEaseParameter(ease), 0.0f);
}

namespace {
// Inlined so that in `Curve`, where the ease is a constant, the switch can shrink to a single
// case.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, float overshootOrAmplitude,
                                             float period) {
    // A NaN time counts as the start, so that nothing downstream sees it.
    t = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    float s = overshootOrAmplitude;
    // The time left. Out curves are their in curves turned about the centre: `QuadOut` at 0.25 is
    // 1 - 0.75 * 0.75 = 0.4375.
    float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::SineOut:
            return std::sin(t * kPi / 2.0f);
        case Ease::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return 1.0f - u * u;
        case Ease::QuadInOut:
            return QuadInOut(t);
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut:
            return 1.0f - u * u * u;
        case Ease::CubicInOut:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::QuartIn:
            return t * t * t * t;
        case Ease::QuartOut:
            return 1.0f - u * u * u * u;
        case Ease::QuartInOut:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::QuintIn:
            return t * t * t * t * t;
        case Ease::QuintOut:
            return 1.0f - u * u * u * u * u;
        case Ease::QuintInOut:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case Ease::ExpoIn:
            // The power is still about 0.001 at t = 0, hence the exact end; the other two
            // exponential curves guard their ends likewise.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::ExpoOut:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::ExpoInOut:
            if (t <= 0.0f || t >= 1.0f) {
                return t;
            }
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::CircIn:
            // The clamp on `t` keeps the root's argument from going negative, here and in the next
            // two cases.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::CircOut:
            return std::sqrt(1.0f - u * u);
        case Ease::CircInOut:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - 4.0f * u * u) + 1.0f);
        case Ease::ElasticIn:
            return ElasticIn(t, s, period);
        case Ease::ElasticOut:
            return ElasticOut(t, s, period);
        case Ease::ElasticInOut:
            return ElasticInOut(t, s, period);
        case Ease::BackIn:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::BackOut:
            return 1.0f - u * u * ((s + 1.0f) * u - s);
        case Ease::BackInOut: {
            // Makes up for the halving below: with the default overshoot each half still swings
            // about 0.1 past its end, as `BackIn` does.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float x = 2.0f * t;
                return 0.5f * x * x * ((k + 1.0f) * x - k);
            }
            float x = 2.0f * u;
            return 1.0f - 0.5f * x * x * ((k + 1.0f) * x - k);
        }
        case Ease::BounceIn:
            return 1.0f - BounceOut(u);
        case Ease::BounceOut:
            return BounceOut(t);
        case Ease::BounceInOut:
            return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t))
                            : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
            return FlashCurve(t, s, period);
        // Squared time crowds the flashes towards the end. Damping follows the warped time as
        // well.
        case Ease::FlashIn:
            return FlashCurve(t * t, s, period);
        case Ease::FlashOut:
            return FlashCurve(1.0f - u * u, s, period);
        case Ease::FlashInOut:
            return FlashCurve(QuadInOut(t), s, period);
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

namespace {
template <Ease E>
float Curve(float t, float overshootOrAmplitude, float period) {
    return Evaluate(E, t, overshootOrAmplitude, period);
}

template <std::size_t... I>
constexpr std::array<EaseFunction, sizeof...(I)> CurveTable(std::index_sequence<I...>) {
    return {Curve<static_cast<Ease>(I + 1)>...};
}

// Entry 0 holds the ease of value 1. An ease added as value 36 needs a case in `Evaluate` and a
// larger count here, or `EaseFunctionOf` returns `Linear` for it.
constexpr auto kCurves = CurveTable(std::make_index_sequence<35>());
}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    // Testing for 1 first keeps `index - 1` from wrapping for value 0.
    return index >= 1 && index <= kCurves.size() ? kCurves[index - 1] : &Curve<Ease::Linear>;
}

}  // namespace Orrin
