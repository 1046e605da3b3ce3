#include "host/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using Orrin::Ease;
using Orrin::EaseValue;

namespace {
struct EaseCase {
    Ease ease;
    float half;  // worked out by hand from each curve's formula at t = 0.5
};

// Every curve starts at 0 and ends at 1; the middle tells them apart.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::SineIn, 0.2928932f},    {Ease::SineOut, 0.7071068f},
    {Ease::SineInOut, 0.5f},    {Ease::QuadIn, 0.25f},         {Ease::QuadOut, 0.75f},
    {Ease::QuadInOut, 0.5f},    {Ease::CubicIn, 0.125f},       {Ease::CubicOut, 0.875f},
    {Ease::CubicInOut, 0.5f},   {Ease::QuartIn, 0.0625f},      {Ease::QuartOut, 0.9375f},
    {Ease::QuartInOut, 0.5f},   {Ease::QuintIn, 0.03125f},     {Ease::QuintOut, 0.96875f},
    {Ease::QuintInOut, 0.5f},   {Ease::ExpoIn, 0.03125f},      {Ease::ExpoOut, 0.96875f},
    {Ease::ExpoInOut, 0.5f},    {Ease::CircIn, 0.1339746f},    {Ease::CircOut, 0.8660254f},
    {Ease::CircInOut, 0.5f},    {Ease::ElasticIn, -0.015625f}, {Ease::ElasticOut, 1.015625f},
    {Ease::ElasticInOut, 0.5f}, {Ease::BackIn, -0.0876975f},   {Ease::BackOut, 1.0876975f},
    {Ease::BackInOut, 0.5f},    {Ease::BounceIn, 0.234375f},   {Ease::BounceOut, 0.765625f},
    {Ease::BounceInOut, 0.5f},  {Ease::Flash, 0.5f},           {Ease::FlashIn, 0.75f},
    {Ease::FlashOut, 0.25f},    {Ease::FlashInOut, 0.5f},
};
}  // namespace

TEST(EaseTest, EveryCurveAtItsStartMiddleAndEnd) {
    ASSERT_EQ(std::size(kCases), 35u);
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-5f);
        // The curve a tween keeps is the same curve.
        EXPECT_EQ(Orrin::EaseFunctionOf(c.ease)(0.5f, Orrin::DefaultEaseParameter(c.ease), 0.0f),
                  EaseValue(c.ease, 0.5f));
    }
}

TEST(EaseTest, ParametersShapeBackElasticAndFlashCurves) {
    // No overshoot turns a back curve into a cubic.
    EXPECT_NEAR(EaseValue(Ease::BackIn, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);
    // Amplitude 2, period 0.3: s = 0.3 / 2pi * asin(1/2) = 0.025, and at 0.5 the curve is
    // -(2 * 2^-5 * sin(-0.525 * 2pi / 0.3)) = -(0.0625 * sin(-3.5 pi)) = -0.0625.
    EXPECT_NEAR(EaseValue(Ease::ElasticIn, 0.5f, 2.0f, 0.3f), -0.0625f, 1e-5f);
    // One flash is a straight run; three run there, back and there again.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.25f, 1.0f, 0.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.25f, 3.0f, 0.0f), 0.75f, 1e-6f);
    // Full damping: the dips shrink towards the end.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 2.0f, 1.0f), 0.75f, 1e-6f);
    // Times outside 0..1, or not a number, are clamped.
    EXPECT_EQ(EaseValue(Ease::QuadOut, -1.0f), 0.0f);
    EXPECT_EQ(EaseValue(Ease::QuadOut, 2.0f), 1.0f);
    EXPECT_EQ(EaseValue(Ease::QuadOut, std::nanf("")), 0.0f);
}
