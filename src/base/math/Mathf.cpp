/*
 * Implements the scalar helpers in layers: the angle functions reduce to DeltaAngle, which rests
 * on Repeat, which rests on Clamp. A change to rounding or limits in the lower ones therefore
 * reaches angles, colours and hue wrapping. The smoothing itself is done in VectorAlgorithms.
 */
#include "base/math/Mathf.h"

#include "base/Error.h"
#include "base/math/VectorAlgorithms.h"

#include <algorithm>
#include <cmath>

namespace Orrin::Mathf {

// NaN fails both comparisons and is returned as it is.
float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and leftover rounding error. A negative
    // maxDelta never passes this test, so the step goes the other way.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The result is not wrapped: from 350 towards 10 with a step of 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, so the short way is -20. An exact half turn
    // stays at +180.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Repeat(float t, float length) {
    // Using floor makes negatives wrap upwards: -30 over 360 gives 330. Clamp absorbs rounding
    // error, and a tiny negative t can come out as exactly length.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For length 3, t = 4 stays 4 within the period of 6, and 3 - |4 - 3| gives 2 on the way back.
    return length - std::fabs(t - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return VectorAlgorithms::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // Moving the target to within half a turn of current lets the plain version take the short way
    // round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The floor lets two zeros compare equal, since the test below is strict and a purely relative
    // tolerance would be 0.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Round(float value) {
    return std::nearbyint(value);
}

namespace {
// Converting a float outside the int range is undefined behaviour, so such values are caught
// before the cast.
int Saturate(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^31 is exact in float; every float below it converts.
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (whole < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}
}  // namespace

int RoundToInt(float value) {
    return Saturate(Round(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool IsPowerOfTwo(int value) {
    // A power of two has a single bit set, so subtracting 1 clears it: 8 & 7 is 0, but 12 & 11 is
    // 8.
    return value > 0 && (value & (value - 1)) == 0;
}

int NextPowerOfTwo(int value) {
    if (value < 1) {
        return 0;
    }
    if (value > (1 << 30)) {
        ThrowArgumentRange("value", "has no power of two above it within int");
    }
    int power = 1;
    while (power < value) {
        power <<= 1;
    }
    return power;
}

int ClosestPowerOfTwo(int value) {
    if (value < 1) {
        return 0;
    }
    // Handled before the call below, since NextPowerOfTwo throws above 2^30.
    if (value >= (1 << 30)) {
        return 1 << 30;
    }
    int next = NextPowerOfTwo(value);
    int previous = next == value ? next : next >> 1;
    // For 12 the candidates 16 and 8 are both 4 away, and the strict comparison picks 8.
    return next - value < value - previous ? next : previous;
}

float GammaToLinear(float value) {
    // The straight segment also takes negative values, keeping them out of pow, where a fractional
    // exponent would give NaN.
    if (value <= 0.04045f) {
        return value / 12.92f;
    }
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float value) {
    if (value <= 0.0031308f) {
        return value * 12.92f;
    }
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Orrin::Mathf
