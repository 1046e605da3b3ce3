#pragma once
// The host's clocks: scaled game time, unscaled time, real time since start-up, the frame count
// and the fixed physics step.
//
// The frame loop calls `BeginFrame()` once at the top of every frame, then `NextFixedStep()`
// until it answers false, running one physics step per true answer. Between frames it calls
// `WaitForNextFrame()`, which holds a windowed run to the target frame rate.
//
// Where the seconds come from is injected: by default a steady clock; `SetStepped(step)` makes
// every frame last exactly `step` unscaled seconds without reading any clock or sleeping, which
// is how a headless run stays reproducible. `SetClock` replaces the clock (tests).
//
// Setters refuse values that would stall or reverse time: a negative or non-finite time scale, a
// fixed step that is not positive, a maximum frame time that is not positive. They throw
// `ArgumentRange` and keep the old value.
#include <functional>

namespace Orrin {

class Time {
public:
    /// Seconds on a monotonic clock; only differences are used.
    using Clock = std::function<double()>;

    static void SetClock(Clock clock);
    /// Every frame lasts exactly `seconds` (positive) of unscaled time; 0 returns to the clock.
    static void SetStepped(double seconds);
    static bool stepped();
    /// The step of a headless run.
    static constexpr double kHeadlessStep = 1.0 / 30.0;

    /// Starts frame `frameCount() + 1`: measures its length and advances every clock.
    static void BeginFrame();
    /// True while a physics step is due by this frame's `time()`; each true answer advances
    /// `fixedTime()` by one step and marks `inFixedTimeStep()` until the next call.
    static bool NextFixedStep();
    /// Sleeps for what is left of this frame at `targetFrameRate()`; never in a stepped run.
    static void WaitForNextFrame();
    /// What `WaitForNextFrame()` would sleep now, in seconds.
    static double FrameWait();

    static int frameCount();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();
    static float unscaledTime();
    /// Unscaled time without the rounding to float, for due times that must stay exact in long
    /// runs.
    static double unscaledTimeAsDouble();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    static float fixedTime();
    static bool inFixedTimeStep();

    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    /// The longest scaled frame: a stall longer than this is felt as this long.
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    /// Frames a second that a windowed run is held to; 0 or less means the platform's 60.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);
};

}  // namespace Orrin
