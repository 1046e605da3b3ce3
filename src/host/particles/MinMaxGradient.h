#pragma once
// A colour that particle modules draw: one colour, a random pick between two, a gradient, a
// random pick between two gradients, or a random point of one gradient.
#include "base/math/Gradient.h"

namespace Orrin {

enum class ParticleSystemGradientMode {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    /// `Color` uses `colorMax`; `TwoColors` picks between both.
    Orrin::Color colorMin = Orrin::Color::White();
    Orrin::Color colorMax = Orrin::Color::White();
    /// `Gradient` and `RandomColor` use `gradientMax`; `TwoGradients` picks between both.
    Orrin::Gradient gradientMin;
    Orrin::Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(Orrin::Color color) : colorMin(color), colorMax(color) {}
    MinMaxGradient(Orrin::Gradient gradient)
        : mode(ParticleSystemGradientMode::Gradient), gradientMax(std::move(gradient)) {}
    static MinMaxGradient Between(Orrin::Color min, Orrin::Color max);

    Orrin::Color color() const { return colorMax; }
    const Orrin::Gradient& gradient() const { return gradientMax; }

    /// The colour at `time` (0 to 1) for a pick `lerp` (0 to 1).
    Orrin::Color Evaluate(float time, float lerp = 1.0f) const;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("mode", &MinMaxGradient::mode)
            .Add("colorMin", &MinMaxGradient::colorMin)
            .Add("colorMax", &MinMaxGradient::colorMax)
            .Add("gradientMin", &MinMaxGradient::gradientMin)
            .Add("gradientMax", &MinMaxGradient::gradientMax);
    }
};

}  // namespace Orrin
