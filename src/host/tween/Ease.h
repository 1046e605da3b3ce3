#pragma once
// The easing curves: each maps the elapsed fraction of a tween, 0 to 1, to the fraction of the
// change that is applied. Every curve gives 0 at 0 and 1 at 1; elastic and back curves leave
// that range in between.
#include "host/tween/TweenEnums.h"

namespace Orrin {

/// The overshoot that back curves take when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve parameter a tween takes when none is given: amplitude 1 for the elastic curves,
/// the overshoot 1.70158 for every other.
float DefaultEaseParameter(Ease ease);

/// Evaluates `ease` at `t` (clamped to 0..1) with its default parameter and period.
float EaseValue(Ease ease, float t);

/// Evaluates `ease` at `t` (clamped to 0..1).
///
/// `overshootOrAmplitude` is the overshoot of the back curves, the amplitude of the elastic
/// curves (below 1 it counts as 1) and the number of flashes of the flash curves (rounded, at
/// least 1). `period` is the period of the elastic curves (0 takes 0.3, or 0.45 for the in-out
/// curve); the flash curves read it as damping, from 0 (every flash reaches the bottom) to 1 (the
/// flashes fade out towards the end value). An unknown ease evaluates as `Linear`.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

/// One curve, as `EaseValue` evaluates it, for callers that evaluate it many times.
using EaseFunction = float (*)(float t, float overshootOrAmplitude, float period);
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace Orrin
