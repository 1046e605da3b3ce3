#pragma once
// A value that particle modules draw: a constant, a random pick between two constants, a curve,
// or a random pick between two curves. Curves run over a span of 0 to 1 (a system's cycle or
// a particle's life) and are multiplied by `curveMultiplier`.
#include "base/math/AnimationCurve.h"

namespace Orrin {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    /// `Constant` uses `constantMax`; `TwoConstants` picks between both.
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    /// `Curve` uses `curveMax`; `TwoCurves` picks between both.
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    static MinMaxCurve Between(float min, float max);
    static MinMaxCurve Curve(float multiplier, AnimationCurve curve);
    static MinMaxCurve Between(float multiplier, AnimationCurve min, AnimationCurve max);

    float constant() const { return constantMax; }
    void setConstant(float value) { constantMin = constantMax = value; }
    const AnimationCurve& curve() const { return curveMax; }

    /// The value at `time` (0 to 1) for a pick `lerp` (0 to 1) between the two ends.
    float Evaluate(float time, float lerp = 1.0f) const;
    /// The largest value it can give, for bounds and play lengths.
    float Largest() const;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("mode", &MinMaxCurve::mode)
            .Add("constantMin", &MinMaxCurve::constantMin)
            .Add("constantMax", &MinMaxCurve::constantMax)
            .Add("curveMultiplier", &MinMaxCurve::curveMultiplier)
            .Add("curveMin", &MinMaxCurve::curveMin)
            .Add("curveMax", &MinMaxCurve::curveMax);
    }
};

}  // namespace Orrin
