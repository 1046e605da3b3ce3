/*
 * Checks the scalar maths helpers against tables of worked values and, for the damping functions,
 * by running simulated frames. The damping tests pass a velocity variable by reference that
 * carries state from one call to the next, so it has to be reset whenever a new motion begins.
 * Limits of int, NaN, empty spans and zero time steps are checked beside the ordinary cases.
 */
#include "base/Error.h"
#include "base/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Orrin;

TEST(MathfTest, WrapsAndMeasuresAngles) {
    struct Case {
        const char* what;
        // Computed while the table is built. PingPong(5, 2) has a lap of 4, so 5 falls at 1 in the
        // second lap; SmoothStep at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
        float actual;
        // Angle results are not wrapped: halfway from 350 to 10 is 350 + 10 = 360, not 0. On
        // arrival the target comes back as it was given, 10 rather than 370.
        float expected;
    } cases[] = {
        {"Repeat below zero", Mathf::Repeat(-1, 360), 359},
        {"Repeat past the length", Mathf::Repeat(725, 360), 5},
        {"PingPong going back", Mathf::PingPong(3, 2), 1},
        {"PingPong second lap", Mathf::PingPong(5, 2), 1},
        {"PingPong below zero", Mathf::PingPong(-0.5f, 2), 0.5f},
        {"DeltaAngle across 0", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
        {"LerpAngle the short way", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowardsAngle the short way", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350, 10, 30), 10},
        {"MoveTowards stops at the target", Mathf::MoveTowards(1, 2, 5), 2},
        {"MoveTowards steps", Mathf::MoveTowards(1, -9, 2), -1},
        {"Lerp clamps", Mathf::Lerp(10, 20, 1.5f), 20},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(10, 20, 1.5f), 25},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp of an empty span", Mathf::InverseLerp(5, 5, 7), 0},
        {"SmoothStep middle", Mathf::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep quarter", Mathf::SmoothStep(0, 1, 0.25f), 0.15625f},
        {"Sign of zero", Mathf::Sign(0), 1},
        {"Sign of a negative", Mathf::Sign(-3), -1},
        {"GammaToLinear", Mathf::GammaToLinear(0.5f), 0.2140411f},
        {"LinearToGamma", Mathf::LinearToGamma(0.2140411f), 0.5f},
        {"GammaToLinear linear toe", Mathf::GammaToLinear(0.02f), 0.02f / 12.92f},
    };
    for (const Case& c : cases) {
        // Floats near 360 lie about 3e-5 apart, so at this tolerance the large angles have to
        // match exactly.
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    }
}

TEST(MathfTest, RoundsToIntsWithoutLeavingTheirRange) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // A plain cast would cut towards zero and give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // 3e9 does not fit in an int, and casting it directly would be undefined behaviour, so the
    // result stops at the limit.
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(MathfTest, FindsPowersOfTwo) {
    struct Case {
        // Zero and negative values give 0. A tie goes to the lower power: 6 is as far from 4 as
        // from 8, and gives 4.
        int value, next, closest;
    } cases[] = {{-5, 0, 0}, {0, 0, 0}, {1, 1, 1},    {3, 4, 2},     {5, 8, 4},
                 {6, 8, 4},  {7, 8, 8}, {64, 64, 64}, {65, 128, 64}, {1 << 30, 1 << 30, 1 << 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
    // The nearest power is 2^31, which an int cannot hold, so the largest one that fits is given.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(INT_MAX), 1 << 30);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    try {
        // The next power here would be 2^31, so the call must throw rather than overflow.
        Mathf::NextPowerOfTwo((1 << 30) + 1);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::ArgumentRange);
    }
}

TEST(MathfTest, ApproximatelyToleratesRoundingOnly) {
    // 1e-7 rounds to a single float step above 1, while 1.00001 below is over eighty steps away.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance near zero has to be smaller than 1e-30.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int frame = 0; frame < 90; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30);
        // Stops at the first frame that moves backwards and prints its number.
        ASSERT_GE(position, previous) << frame;
        ASSERT_LE(position, 10.0f) << frame;
        previous = position;
    }
    // Three seconds is ten smoothing times: the gap is far below a thousandth.
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    // Half way in about the smoothing time, as a critically damped spring should be.
    float halfway = 0.0f;
    // The run above left its last speed here; this one has to start from rest.
    velocity = 0.0f;
    // Nine frames of 1/30 s make 0.3 s, exactly the smoothing time.
    for (int frame = 0; frame < 9; ++frame) {
        halfway = Mathf::SmoothDamp(halfway, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30);
    }
    // A critically damped spring still has (1 + 2) * e^-2, about 0.41, of its gap left at this
    // moment, which puts the position near 5.94.
    EXPECT_NEAR(halfway, 10.0f * (1 - 3 * std::exp(-2.0f)), 0.1f);

    // Arriving fast, the spring would carry past the target: it stops there instead.
    velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30), 10.0f);
    // A speed left over after arriving would push the next step past the target.
    EXPECT_EQ(velocity, 0.0f);
    // The same from the other side, since the test for overshoot depends on the sign of the gap.
    velocity = -100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(-9.0f, -10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30), -10.0f);
}

TEST(MathfTest, SmoothDampKeepsToItsSpeedLimitAndIgnoresEmptySteps) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.5f, 5.0f, 1.0f / 30);
    }
    // Thirty frames are one second, so a limit of 5 per second allows at most 5; the lower bound
    // leaves room for getting up to speed.
    EXPECT_LE(position, 5.0f);
    EXPECT_GT(position, 3.0f);

    velocity = 2.0f;
    // With no time passed, a speed taken as distance over time would divide by zero, so position
    // and velocity both stay as they were.
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(MathfTest, SmoothDampAngleTurnsTheShortWay) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 30);
        // The short way from 350 to 10 leads up through 360, so the angle may never drop below its
        // start.
        ASSERT_GE(angle, 350.0f);
    }
    // The angle ends near 370 without being wrapped, hence the comparison round the circle.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}
