#pragma once
// One task of the scheduler: what it runs, when, how often, and where it sits.
#include "base/Callback.h"

namespace Dorva {

struct SchedulerTask {
    /// Unique among live tasks; given when the record is taken from the pool.
    int id = 0;
    /// Cleared when the task is removed or its record released.
    Orrin::Action action;
    /// Runs still allowed; 0 means without end.
    int repeat = 0;
    /// Period of a timed task in seconds; 0 for tasks that run every frame.
    float interval = 0.0f;
    /// Next due time on the task's clock, in seconds since start.
    double time = 0.0;
    /// On unscaled real time rather than scaled game time.
    bool ignoreTimeScale = false;
    /// Finished or removed: it only waits to go back to the pool.
    bool destroyed = false;
    /// Index in its heap, or -1 when it is in none.
    int position = -1;
};

/// Due order: earlier time first, then smaller id. Ids are unique, so no two tasks tie.
inline bool Before(const SchedulerTask& a, const SchedulerTask& b) {
    return a.time < b.time || (a.time == b.time && a.id < b.id);
}

}  // namespace Dorva
