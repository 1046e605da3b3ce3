#pragma once
// Scalar helpers that the vector, colour and curve types build on. Single precision throughout;
// angles are degrees unless a name says otherwise.
#include <limits>

namespace Orrin::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
/// The smallest positive float (a denormal): the tolerance floor of `Approximately`.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

/// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
/// Lerp along the shorter way round the circle.
float LerpAngle(float a, float b, float t);

/// Steps `current` towards `target` by at most `maxDelta`; a negative step moves away.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// The shortest signed difference from one angle to another, in [-180, 180].
float DeltaAngle(float current, float target);

/// `t` wrapped into [0, length).
float Repeat(float t, float length);
/// `t` bounced back and forth between 0 and `length`.
float PingPong(float t, float length);
/// Hermite ease between from and to, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

/// Critically damped approach of `current` to `target`, reaching it in about `smoothTime`
/// seconds and never passing it. `velocity` is the caller's state between calls. A step of
/// no time (or a negative one) changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

/// Equal up to float rounding: a relative tolerance of 1e-6, with a floor near zero.
bool Approximately(float a, float b);
/// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

/// Rounds half to even. The integer forms saturate at the int range and give 0 for NaN,
/// because a float past the range has no int value.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

bool IsPowerOfTwo(int value);
/// The smallest power of two not below `value`; 0 for values below 1. Throws `ArgumentRange`
/// past 2^30, whose next power has no int value.
int NextPowerOfTwo(int value);
/// The nearest power of two, the lower one on a tie; 0 for values below 1.
int ClosestPowerOfTwo(int value);

/// The sRGB transfer curve, one channel at a time.
float GammaToLinear(float value);
float LinearToGamma(float value);

}  // namespace Orrin::Mathf
