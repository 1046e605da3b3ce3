#pragma once
// The one timer facility: callbacks run every frame, once after a delay, or at an interval, on
// scaled game time or on unscaled real time.
//
// A task is known by its id (positive; 0 means none) and by its callback: scheduling a callback
// that already has a task returns that task's id and changes nothing of it. Every frame runs, in
// this order, the per-frame tasks that were queued when the frame began, the due tasks on scaled
// time, then the due tasks on unscaled time; due tasks run by due time and then by id. A timed
// task that fell behind by several intervals runs several times in one frame.
//
// Callbacks may schedule and remove tasks, their own included, while the frame's work runs:
// - a task whose run count is used up is gone before its last run, so a one-shot callback can
//   schedule itself again (and gets a new id); a task without end is still there while it runs;
// - tasks scheduled from a callback first run in a later frame, and `RemoveAll` from a callback
//   ends that frame's per-frame work;
// - an exception from a callback ends the frame's scheduler work and reaches the caller of
//   `Tick` (the frame's wall logs it). The task that threw stays scheduled as though its call
//   had returned; the other tasks wait for the next frame.
//
// Intervals and delays that are negative, not a number or shorter than a microsecond count as 0.
// A negative run count counts as 0 (without end). Due times are kept in double precision.
//
// The first use makes the per-frame component on the host object (see `SetHostObject`). State
// belongs to the running host; main thread only.
#include "base/Callback.h"

#include <cstddef>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class Scheduler {
public:
    class Proxy;

    /// The hidden persistent object that carries the scheduler's per-frame component. Without
    /// one, the scheduler makes a hidden object of its own that survives scene loads.
    using HostObject = Orrin::SceneObject& (*)();
    static void SetHostObject(HostObject host);

    /// Shorter intervals and delays count as 0.
    static constexpr float kShortestSeconds = 1e-6f;

    /// Throws `ArgumentNull` for an empty callback.
    static int Schedule(const Orrin::Action& action, float interval, int repeat, float delay,
                        bool ignoreTimeScale);

    /// Every frame, `repeat` times (0: without end).
    static int Update(const Orrin::Action& action, int repeat = 0);
    /// Once, after `delay` seconds; with no delay, at the next per-frame pass.
    static int Timeout(const Orrin::Action& action, float delay = 0.0f,
                       bool ignoreTimeScale = false);
    /// Every `interval` seconds, `repeat` times (0: without end); the first run comes after
    /// `interval` + `delay`.
    static int Interval(const Orrin::Action& action, float interval, int repeat = 0,
                        float delay = 0.0f, bool ignoreTimeScale = false);
    static int Interval(const Orrin::Action& action, float interval, bool ignoreTimeScale);
    static int Interval(const Orrin::Action& action, float interval, int repeat,
                        bool ignoreTimeScale);

    /// False when no task has that id (the variable keeps its value); else removes the task,
    /// sets the variable to 0 and returns true.
    static bool Remove(int& taskId);
    /// False when the callback has no task; else removes it and returns true.
    static bool Remove(const Orrin::Action& action);
    static void RemoveAll();

    /// The id of the callback's task, or 0.
    static int TaskIdOf(const Orrin::Action& action);
    static bool IsScheduled(int taskId);
    /// The id of the task whose callback is running now, or 0.
    static int currentTaskId();
    /// Scheduled tasks, and task records waiting for reuse: for tests and developer reports.
    static std::size_t count();
    static std::size_t idleRecords();

    /// The frame's work, as the per-frame component runs it. Throws `InvalidOperation` when
    /// called from inside a callback.
    static void Tick();
};

}  // namespace Dorva
