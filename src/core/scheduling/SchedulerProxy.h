#pragma once
// One owner's tasks, so that they can be cancelled in one call (every opened scripted view has
// one). It schedules through `Scheduler` and remembers the ids it was given; removing through
// it touches only those.
//
// Proxies come from a pool: `Release` gives one back, which removes all of its tasks; a second
// release of the same proxy does nothing. A released proxy may be handed to another owner.
#include "core/scheduling/Scheduler.h"

#include <memory>
#include <vector>

namespace Dorva {

class Scheduler::Proxy {
public:
    Proxy() = default;

    static std::shared_ptr<Proxy> Get();
    static void Release(const std::shared_ptr<Proxy>& proxy);

    /// As `Scheduler::Schedule`; the id is remembered also when it is that of an existing task
    /// of the same callback.
    int Schedule(const Orrin::Action& action, float interval, int repeat, float delay,
                 bool ignoreTimeScale);
    int Update(const Orrin::Action& action, int repeat = 0);
    int Timeout(const Orrin::Action& action, float delay = 0.0f, bool ignoreTimeScale = false);
    int Interval(const Orrin::Action& action, float interval, int repeat = 0, float delay = 0.0f,
                 bool ignoreTimeScale = false);
    int Interval(const Orrin::Action& action, float interval, bool ignoreTimeScale);
    int Interval(const Orrin::Action& action, float interval, int repeat, bool ignoreTimeScale);

    /// False unless the id is one of this proxy's; else as `Scheduler::Remove(taskId)`.
    bool Remove(int& taskId);
    /// False when the callback has no task. Otherwise true, and the task is removed when it is
    /// one of this proxy's; another owner's task is left alone.
    bool Remove(const Orrin::Action& action);
    /// Removes every task this proxy scheduled that still runs.
    void RemoveAll();

    const std::vector<int>& taskIds() const { return m_taskIds; }

private:
    bool Forget(int taskId);
    std::vector<int> m_taskIds;
};

}  // namespace Dorva
