/*
 * Builds a two-colour pick and resolves each mode to a colour: `time` is the place on a gradient,
 * `lerp` the blend between two ends.
 */
#include "host/particles/MinMaxGradient.h"

namespace Orrin {

MinMaxGradient MinMaxGradient::Between(Orrin::Color min, Orrin::Color max) {
    MinMaxGradient value(max);
    value.mode = ParticleSystemGradientMode::TwoColors;
    value.colorMin = min;
    return value;
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return colorMax;
        case ParticleSystemGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, colorMax, lerp);
        case ParticleSystemGradientMode::Gradient:
            return gradientMax.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time),
                                        lerp);
        case ParticleSystemGradientMode::RandomColor:
            // Here the pick itself is the place on the gradient and `time` is ignored, so a fixed
            // pick keeps one colour.
            return gradientMax.Evaluate(lerp);
    }
    return colorMax;
}

}  // namespace Orrin
