/*
 * Builds the values that modules draw and reads them back: a factory sets the mode together with
 * the fields that mode reads, and evaluation switches on the mode. The caller supplies the random
 * pick, so the same time and pick give the same value.
 */
#include "host/particles/MinMaxCurve.h"

#include <algorithm>

namespace Orrin {

MinMaxCurve MinMaxCurve::Between(float min, float max) {
    MinMaxCurve value;
    value.mode = ParticleSystemCurveMode::TwoConstants;
    value.constantMin = min;
    value.constantMax = max;
    return value;
}

MinMaxCurve MinMaxCurve::Curve(float multiplier, AnimationCurve curve) {
    MinMaxCurve value;
    value.mode = ParticleSystemCurveMode::Curve;
    value.curveMultiplier = multiplier;
    value.curveMax = std::move(curve);
    return value;
}

MinMaxCurve MinMaxCurve::Between(float multiplier, AnimationCurve min, AnimationCurve max) {
    // The single-curve factory has filled the multiplier and the upper curve; its mode must be
    // replaced, or the lower curve would never be read.
    MinMaxCurve value = Curve(multiplier, std::move(max));
    value.mode = ParticleSystemCurveMode::TwoCurves;
    value.curveMin = std::move(min);
    return value;
}

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            // Between(2, 6) with a pick of 0.25 gives 2 + 4 * 0.25 = 3; the default pick of 1
            // gives the maximum.
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            float low = curveMin.Evaluate(time);
            // One multiplier scales both ends: curves at 1 and 3, a pick of 0.5 and a multiplier
            // of 10 give 20.
            return (low + (curveMax.Evaluate(time) - low) * lerp) * curveMultiplier;
        }
    }
    return constantMax;
}

float MinMaxCurve::Largest() const {
    auto peak = [this](const AnimationCurve& curve) {
        // Starts from a key's value, not from 0, so a curve that lies wholly below zero keeps its
        // negative peak.
        float most = curve.length() == 0 ? 0.0f : curve.keys().front().value;
        // Sampled: tangents may carry a segment above its keys.
        for (int i = 0; i <= 32; ++i) {
            most = std::max(most, curve.Evaluate(static_cast<float>(i) / 32.0f));
        }
        return most * curveMultiplier;
    };
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve:
            return peak(curveMax);
        case ParticleSystemCurveMode::TwoCurves:
            return std::max(peak(curveMin), peak(curveMax));
    }
    return constantMax;
}

}  // namespace Orrin
