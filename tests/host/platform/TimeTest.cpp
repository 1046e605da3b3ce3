/*
 * Drives Time frame by frame and checks frame lengths, scaling, waiting and physics steps. Two
 * sources of time are covered: fixed steps, where every frame lasts the same, and a clock, which
 * UseFakeClock replaces with the fixture's own variable so that tests decide how much time passes.
 * Within a frame, BeginFrame comes first, then the physics steps that are due, then the question
 * of how long to wait.
 */
#include "host/platform/Time.h"

#include "base/Error.h"
#include "base/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Orrin;

namespace {

class TimeTest : public testing::Test {
protected:
    Services services;
    Services::Scope scope{services};
    // Starts away from zero, so a raw reading used as elapsed time would be 100 s too large.
    double now = 100.0;

    void UseFakeClock() {
        // The clock reads the member through this, so adding to now moves time on. It must not be
        // read once the fixture is gone.
        Time::SetClock([this] { return now; });
    }
    // Runs the physics steps due in this frame and counts them. The loop has to go on until
    // NextFixedStep answers false, since that call also ends the fixed-step state.
    int FixedSteps() {
        int steps = 0;
        while (Time::NextFixedStep()) {
            EXPECT_TRUE(Time::inFixedTimeStep());
            ++steps;
        }
        EXPECT_FALSE(Time::inFixedTimeStep());
        return steps;
    }
};

}  // namespace

TEST_F(TimeTest, SteppedFramesLastExactlyAThirtiethAndNeverWait) {
    UseFakeClock();
    Time::SetStepped(Time::kHeadlessStep);
    Time::setTargetFrameRate(30);
    for (int frame = 1; frame <= 90; ++frame) {
        now += 5.0;  // the machine's clock is not consulted
        Time::BeginFrame();
        EXPECT_EQ(Time::frameCount(), frame);
        EXPECT_EQ(Time::deltaTime(), static_cast<float>(1.0 / 30.0));
        EXPECT_EQ(Time::unscaledDeltaTime(), static_cast<float>(1.0 / 30.0));
        EXPECT_EQ(Time::FrameWait(), 0.0);
    }
    // 90 frames of 1/30 s. The summed time is compared as a double, where small errors in each
    // frame would show.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 3.0);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 3.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 3.0f);

    // Half speed makes a scaled frame 1/60 s while the unscaled one stays at 1/30 s.
    Time::setTimeScale(0.5f);
    Time::BeginFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(Time::time(), 3.0f + 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 3.0f + 1.0f / 30.0f);
}

TEST_F(TimeTest, ClockFramesMeasureTheirLengthAndCapAStall) {
    UseFakeClock();
    Time::setTargetFrameRate(30);
    Time::BeginFrame();  // nothing to measure yet: one frame at the target rate
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 30.0f);
    // The first frame was credited with 1/30 s in advance. That share of the 0.0833 s passing now
    // is already counted, which leaves a delta of 0.05.
    now += 1.0 / 30.0 + 0.05;
    Time::BeginFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    now += 2.0;
    Time::BeginFrame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    // Only the scaled delta is capped, so a stall does not throw the game far ahead. Unscaled time
    // and real time keep the full 2 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f / 30.0f + 0.05f + 2.0f);
    EXPECT_GT(Time::smoothDeltaTime(), 0.05f);
    EXPECT_LT(Time::smoothDeltaTime(), Time::maximumDeltaTime());

    // Held to 30 frames a second: 10 ms into a frame, the rest of the 33 ms is left to wait.
    now += 0.010;
    Time::BeginFrame();
    now += 0.010;
    EXPECT_NEAR(Time::FrameWait(), 1.0 / 30.0 - 0.010, 1e-9);
    now += 0.050;
    // 60 ms into a 33 ms frame the wait is zero, never negative.
    EXPECT_EQ(Time::FrameWait(), 0.0);
}

TEST_F(TimeTest, PhysicsStepsCatchUpWithScaledTime) {
    Time::SetStepped(Time::kHeadlessStep);
    Time::setFixedDeltaTime(0.02f);
    // Frames end at 1/30, 2/30, 3/30 and 4/30 s; steps at 0.02, 0.04, ... must not pass them.
    std::vector<int> steps;
    for (int frame = 0; frame < 4; ++frame) {
        Time::BeginFrame();
        steps.push_back(FixedSteps());
        EXPECT_LE(Time::fixedTime(), Time::time() + 1e-6f);
    }
    // By frame: 0.02; then 0.04 and 0.06; then 0.08 and 0.10; then 0.12. The step at 0.10 falls on
    // the end of the third frame and still belongs to it.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 1}));

    Time::setTimeScale(0.0f);
    Time::BeginFrame();
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(FixedSteps(), 0);
}

TEST_F(TimeTest, RefusesValuesThatStallOrReverseTime) {
    struct Case {
        void (*set)(float);
        float value;
    };
    // NaN needs its own check, since every ordering comparison with it is false and a plain test
    // for negative values lets it through.
    const Case cases[] = {
        {Time::setTimeScale, -1.0f},       {Time::setTimeScale, NAN},
        {Time::setTimeScale, INFINITY},    {Time::setFixedDeltaTime, 0.0f},
        {Time::setFixedDeltaTime, -0.02f}, {Time::setFixedDeltaTime, NAN},
        {Time::setMaximumDeltaTime, 0.0f}, {Time::setMaximumDeltaTime, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.set(c.value), Error) << c.value;
    }
    // A refused value must leave the old one in place.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_GT(Time::maximumDeltaTime(), 0.0f);
    EXPECT_THROW(Time::SetStepped(-1.0), Error);

    Time::setTimeScale(0.0f);  // a pause is allowed
    EXPECT_EQ(Time::timeScale(), 0.0f);
}
