/*
 * Advances the host's clocks one frame at a time from a steady clock, an injected clock or a fixed
 * step. BeginFrame measures the frame and moves unscaled and scaled time. NextFixedStep then lets
 * fixed time catch up with scaled time, so it must run after BeginFrame. FrameWait measures from
 * the moment BeginFrame stored. All of them share one TimeState held in Services, which keeps
 * seconds as double; the float getters round only their answer.
 */
#include "host/platform/Time.h"

#include "base/Error.h"
#include "base/Services.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Orrin {

namespace {

constexpr double kDefaultFixedStep = 0.02;
constexpr double kDefaultMaximumDelta = 1.0 / 3.0;
constexpr int kPlatformFrameRate = 60;
// Weight of the newest frame in the smoothed frame time.
constexpr double kSmoothing = 0.2;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct TimeState {
    Time::Clock clock = SteadySeconds;
    double step = 0.0;
    double startedAt = SteadySeconds();
    double frameStartedAt = 0.0;

    int frameCount = 0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double smoothDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    bool inFixedTimeStep = false;

    double timeScale = 1.0;
    double fixedDeltaTime = kDefaultFixedStep;
    double maximumDeltaTime = kDefaultMaximumDelta;
    int targetFrameRate = -1;

    // A stepped run reads no clock here, so real time equals the sum of the steps and stays the
    // same within a frame.
    double Now() const { return step > 0.0 ? unscaledTime : clock() - startedAt; }
};

TimeState& State() {
    return Services::Get<TimeState>();
}

// A rate of 0 or less falls back to 60, so dividing by the result is never a division by zero.
double EffectiveFrameRate(int rate) {
    return rate > 0 ? rate : kPlatformFrameRate;
}

}  // namespace

void Time::SetClock(Clock clock) {
    if (!clock) {
        ThrowArgumentNull("clock");
    }
    TimeState& state = State();
    state.clock = std::move(clock);
    // Moves the origin so that the new clock continues from the current unscaled time. At unscaled
    // time 5 with a new clock reading 100, startedAt becomes 95 and the next frame measures only
    // what passes after this call.
    state.startedAt = state.clock() - state.unscaledTime;
}

void Time::SetStepped(double seconds) {
    // The negated comparison also refuses NaN, which fails every comparison.
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        ThrowArgumentRange("seconds", "the step must be 0 or positive");
    }
    TimeState& state = State();
    state.step = seconds;
    if (seconds == 0.0) {
        // Unscaled time moved by steps while the clock ran on its own, so the origin is set again.
        // Otherwise the next frame would be measured against an outdated start.
        state.startedAt = state.clock() - state.unscaledTime;
    }
}

bool Time::stepped() {
    return State().step > 0.0;
}

void Time::BeginFrame() {
    TimeState& state = State();
    double unscaled = 0.0;
    if (state.step > 0.0) {
        unscaled = state.step;
    } else if (state.frameCount == 0) {
        // The first frame has no predecessor to measure; it counts as one frame at the target rate.
        unscaled = 1.0 / EffectiveFrameRate(state.targetFrameRate);
    } else {
        // Elapsed time minus time already counted is this frame's length. The first frame was
        // counted as 1/60 s; if the second begins 0.030 s after the start, it gets about 0.0133 s.
        // The clamp stops time from running backwards when less has passed than was counted.
        unscaled = std::max(0.0, state.clock() - state.startedAt - state.unscaledTime);
    }
    ++state.frameCount;
    state.unscaledDeltaTime = unscaled;
    state.unscaledTime += unscaled;
    // The cap comes before the scale and touches scaled time only. A 2 s stall at scale 0.5 gives
    // 1/3 * 0.5, about 0.167 s, while unscaled time gains the full 2 s.
    state.deltaTime = std::min(unscaled, state.maximumDeltaTime) * state.timeScale;
    state.time += state.deltaTime;
    // The first frame seeds the average, so it does not have to climb from 0. Later, an average of
    // 0.020 and a frame of 0.030 give 0.022.
    state.smoothDeltaTime =
        state.frameCount == 1
            ? state.deltaTime
            : state.smoothDeltaTime + (state.deltaTime - state.smoothDeltaTime) * kSmoothing;
    state.inFixedTimeStep = false;
    state.frameStartedAt = state.Now();
}

// Takes one step per call, so the caller loops. With a step of 0.02 and frames of 1/30 s, the
// first frame (time 0.0333) yields one step to 0.02; the second (time 0.0667) yields two, to 0.06.
// The remainder carries over.
bool Time::NextFixedStep() {
    TimeState& state = State();
    // A small tolerance, so that steps that divide the frame evenly are not lost to rounding.
    if (state.fixedTime + state.fixedDeltaTime <= state.time + 1e-9) {
        state.fixedTime += state.fixedDeltaTime;
        state.inFixedTimeStep = true;
        return true;
    }
    state.inFixedTimeStep = false;
    return false;
}

double Time::FrameWait() {
    const TimeState& state = State();
    if (state.step > 0.0) {
        return 0.0;
    }
    double frame = 1.0 / EffectiveFrameRate(state.targetFrameRate);
    // A frame that began at 1.000 s and is asked at 1.005 s, at rate 60, has about 0.0117 s left.
    // A late frame gives 0, not a negative wait.
    return std::max(0.0, state.frameStartedAt + frame - state.Now());
}

void Time::WaitForNextFrame() {
    double wait = FrameWait();
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

int Time::frameCount() {
    return State().frameCount;
}
float Time::deltaTime() {
    return static_cast<float>(State().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float Time::smoothDeltaTime() {
    return static_cast<float>(State().smoothDeltaTime);
}
float Time::time() {
    return static_cast<float>(State().time);
}
double Time::timeAsDouble() {
    return State().time;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().Now());
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
bool Time::inFixedTimeStep() {
    return State().inFixedTimeStep;
}

float Time::timeScale() {
    return static_cast<float>(State().timeScale);
}

void Time::setTimeScale(float scale) {
    // Zero is allowed and pauses the game: scaled time stops while unscaled time goes on.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        ThrowArgumentRange("timeScale", "must be 0 or more");
    }
    State().timeScale = scale;
}

float Time::fixedDeltaTime() {
    return static_cast<float>(State().fixedDeltaTime);
}

void Time::setFixedDeltaTime(float seconds) {
    // With a step of 0, fixed time would never pass scaled time and NextFixedStep would answer
    // true forever.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        ThrowArgumentRange("fixedDeltaTime", "the physics step must be positive");
    }
    State().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() {
    return static_cast<float>(State().maximumDeltaTime);
}

void Time::setMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        ThrowArgumentRange("maximumDeltaTime", "must be positive");
    }
    State().maximumDeltaTime = seconds;
}

int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::setTargetFrameRate(int rate) {
    State().targetFrameRate = rate;
}

}  // namespace Orrin
