/*
 * Keeps callbacks as pooled task records and runs them from `Tick`. A record waits in a queue when
 * it is per-frame, or in one of two heaps, one for each clock, when it is timed; two maps find it
 * by id and by callback. Removal takes a task out of the maps at once, but a record that is
 * running or queued is only marked destroyed and returns to the pool when the pass is done with
 * it. The guards `Running`, `AfterUpdate` and `AfterTimed` do their follow-up in destructors, so
 * it also happens when a callback throws.
 */
#include "core/scheduling/Scheduler.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/pools/ClassPool.h"
#include "core/scheduling/SchedulerBehaviour.h"
#include "core/scheduling/TaskHeap.h"
#include "core/scheduling/TaskQueue.h"
#include "host/object/Object.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Time.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Dorva {

namespace {

// Consulted once for each `SchedulerState`, at its first use in `State`. Setting it later does not
// move a component that has already been added.
Scheduler::HostObject s_host = nullptr;

Orrin::SceneObject& OwnHost() {
    auto* host = new Orrin::SceneObject("Scheduler", Orrin::World::Current().persistentScene());
    host->setHidden(true);
    return *host;
}

// The pool's first function prepares a record when it is taken, the second clears it when it is
// given back. The first captures `this`, so the state must stay at its address.
struct SchedulerState {
    int uniqueId = 0;
    ClassPool<SchedulerTask> pool{[this](SchedulerTask* const& task) { Take(*task); },
                                  [](SchedulerTask* const& task) {
                                      task->destroyed = true;
                                      task->position = -1;
                                      // Last: dropping the callback may run its owner's code.
                                      task->action = nullptr;
                                  }};
    TaskHeap scaled;
    TaskHeap unscaled;
    TaskQueue updates;
    std::unordered_map<int, SchedulerTask*> ids;
    std::unordered_map<Orrin::Action, SchedulerTask*> actions;
    // The task whose callback is running. Removal code must not release this record, because a
    // guard further up the stack still uses it.
    SchedulerTask* current = nullptr;
    // Counts `RemoveAll` calls, so that a per-frame pass can tell that one happened inside it.
    std::uint64_t clears = 0;
    bool ticking = false;
    bool started = false;
    Orrin::Ref<SchedulerBehaviour> behaviour;
    // Callbacks of released tasks, dropped once the structures are consistent again.
    std::vector<Orrin::Action> dropping;

    void Take(SchedulerTask& task) {
        // After `INT_MAX` the count starts again at 1, so 0 stays free to mean no task. The loop
        // then steps over ids that long-lived tasks still hold.
        do {
            uniqueId = uniqueId == INT_MAX ? 1 : uniqueId + 1;
        } while (ids.contains(uniqueId));
        task.id = uniqueId;
        task.position = -1;
        task.destroyed = false;
        task.repeat = 0;
        task.interval = 0.0f;
        task.time = 0.0;
        task.ignoreTimeScale = false;
    }

    TaskHeap& HeapOf(const SchedulerTask& task) { return task.ignoreTimeScale ? unscaled : scaled; }

    // Must run while `task.action` is still set, since that is the key into `actions`. Comparing
    // the stored pointer keeps an entry that now belongs to another task under the same key.
    void Unregister(SchedulerTask& task) {
        auto id = ids.find(task.id);
        if (id != ids.end() && id->second == &task) {
            ids.erase(id);
        }
        auto action = actions.find(task.action);
        if (action != actions.end() && action->second == &task) {
            actions.erase(action);
        }
    }
};

SchedulerState& State() {
    SchedulerState& state = Orrin::Services::Get<SchedulerState>();
    if (!state.started) {
        // Set before the host is fetched, so that a host function which itself schedules something
        // gets this state back instead of adding a second component.
        state.started = true;
        Orrin::SceneObject& host = s_host ? s_host() : OwnHost();
        state.behaviour = &host.AddComponent<SchedulerBehaviour>();
    }
    return state;
}

// For example 0.5 stays 0.5, while -1 and 0.0000005 become 0. `Schedule` can therefore compare the
// result with exactly 0.
float Seconds(float seconds) {
    // Also false for not-a-number.
    return seconds >= Scheduler::kShortestSeconds ? seconds : 0.0f;
}

double Now(bool unscaled) {
    return unscaled ? Orrin::Time::unscaledTimeAsDouble() : Orrin::Time::timeAsDouble();
}

/// Marks the running task for the length of a call, also when the call throws.
class Running {
public:
    Running(SchedulerState& state, SchedulerTask& task)
        : m_state(state), m_previous(state.current) {
        state.current = &task;
    }
    ~Running() { m_state.current = m_previous; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    SchedulerState& m_state;
    SchedulerTask* m_previous;
};

void Run(SchedulerState& state, SchedulerTask& task) {
    // A count of 3 goes 2, 1, 0, and the third run is the last; 0 from the start skips the
    // countdown and never ends. Unregistering before the call lets the callback schedule itself
    // anew, as `Schedule` would otherwise find the expiring task and return its id.
    if (task.repeat > 0 && --task.repeat == 0) {
        state.Unregister(task);
        task.destroyed = true;
    }
    Running running(state, task);
    task.action();
}

/// What follows the run of a per-frame task, also when its callback threw.
class AfterUpdate {
public:
    AfterUpdate(SchedulerState& state, SchedulerTask* task) : m_state(state), m_task(task) {}
    // The running task was popped from the queue before its call, so it is in no structure here:
    // it must either be released or be queued again.
    ~AfterUpdate() {
        if (m_task->destroyed) {
            m_state.pool.Release(m_task);
        } else {
            m_state.updates.PushBack(m_task);
        }
    }
    AfterUpdate(const AfterUpdate&) = delete;
    AfterUpdate& operator=(const AfterUpdate&) = delete;

private:
    SchedulerState& m_state;
    SchedulerTask* m_task;
};

/// What follows the run of a due timed task, also when its callback threw. The task's own
/// position is used: it need not be first any more.
class AfterTimed {
public:
    AfterTimed(SchedulerState& state, TaskHeap& heap, SchedulerTask* task)
        : m_state(state), m_heap(heap), m_task(task) {}
    ~AfterTimed() {
        SchedulerTask* task = m_task;
        // The callback may have added or removed tasks and so shifted the heap. The slot is
        // trusted only if it still holds this very task.
        bool inHeap = task->position >= 0 &&
                      static_cast<std::size_t>(task->position) < m_heap.size() &&
                      m_heap.items()[static_cast<std::size_t>(task->position)] == task;
        if (task->destroyed) {
            if (inHeap) {
                m_heap.RemoveAt(static_cast<std::size_t>(task->position));
            }
            m_state.pool.Release(task);
        } else if (!inHeap) {
            // Not reachable through the public operations; keep the task running every frame
            // rather than losing it.
            m_state.updates.PushBack(task);
        } else if (task->interval != 0.0f) {
            // The next time counts from the last due time, not from now, so intervals do not
            // drift. With interval 1, due time 11.5 and now 13.6, the task runs for 11.5, 12.5 and
            // 13.5, then waits for 14.5. `Restore` must follow, because the key was changed in
            // place.
            task->time += task->interval;
            m_heap.Restore(static_cast<std::size_t>(task->position));
        } else {
            // A task with a delay but no interval has now served its delay. With delay 2 and count
            // 3 it runs once from the heap, then in the per-frame pass of the next two frames.
            m_heap.RemoveAt(static_cast<std::size_t>(task->position));
            m_state.updates.PushBack(task);
        }
    }
    AfterTimed(const AfterTimed&) = delete;
    AfterTimed& operator=(const AfterTimed&) = delete;

private:
    SchedulerState& m_state;
    TaskHeap& m_heap;
    SchedulerTask* m_task;
};

void RunUpdates(SchedulerState& state) {
    // Fixed up front, since tasks that run are queued again at the back and new ones join them
    // there; looping until the queue is empty would not end.
    std::size_t count = state.updates.size();
    std::uint64_t clears = state.clears;
    for (std::size_t i = 0; i < count && !state.updates.empty(); ++i) {
        SchedulerTask* task = state.updates.PopFront();
        {
            AfterUpdate after(state, task);
            // A queued task that was removed earlier is still met here. It is not run, and `after`
            // gives its record back.
            if (!task->destroyed) {
                Run(state, *task);
            }
        }
        if (state.clears != clears) {
            // Everything queued when the pass began is gone; what is queued now starts next frame.
            return;
        }
    }
}

void RunTimed(SchedulerState& state, TaskHeap& heap, double now) {
    while (!heap.empty()) {
        SchedulerTask* task = heap.front();
        if (task->destroyed) {
            heap.RemoveAt(0);
            state.pool.Release(task);
            continue;
        }
        // The front has the earliest due time, so nothing behind it can be due either.
        if (task->time > now) {
            return;
        }
        // Declared before the call so that it acts after `Run` has restored `current`; a release
        // that drops the callback then no longer happens under the task's own mark.
        AfterTimed after(state, heap, task);
        Run(state, *task);
    }
}

// A waiting timed task leaves its heap and is released here. The running task is left to its
// guard: released now, its record could be reused by a `Schedule` in the same callback and then
// released a second time. A queued per-frame task has no heap position and stays until
// `RunUpdates` reaches it.
void RemoveTask(SchedulerState& state, SchedulerTask& task) {
    state.Unregister(task);
    task.destroyed = true;
    // Held in a local so that the callback is dropped on return, after the heap and the pool have
    // been updated.
    Orrin::Action dropped = std::move(task.action);
    task.action = nullptr;
    if (&task != state.current && task.position >= 0) {
        state.HeapOf(task).RemoveAt(static_cast<std::size_t>(task.position));
        state.pool.Release(&task);
    }
}

}  // namespace

void Scheduler::SetHostObject(HostObject host) {
    s_host = host;
}

int Scheduler::Schedule(const Orrin::Action& action, float interval, int repeat, float delay,
                        bool ignoreTimeScale) {
    if (!action) {
        Orrin::ThrowArgumentNull("action");
    }
    SchedulerState& state = State();
    // The arguments of this call are ignored for a known callback; to change its timing, remove
    // the task first.
    if (auto known = state.actions.find(action); known != state.actions.end()) {
        return known->second->id;
    }
    interval = Seconds(interval);
    delay = Seconds(delay);
    SchedulerTask* task = state.pool.Get();
    task->action = action;
    task->interval = interval;
    task->repeat = std::max(repeat, 0);
    if (interval != 0.0f || delay != 0.0f) {
        // Must be set before `HeapOf` and stay unchanged while the task is in a heap, because
        // removal uses it to find the same heap again. The due time must also be set before
        // `Push`, which orders by it.
        task->ignoreTimeScale = ignoreTimeScale;
        // At time 10, interval 2 and delay 0.5 give a first run at 12.5.
        task->time = Now(ignoreTimeScale) + static_cast<double>(interval) + delay;
        state.HeapOf(*task).Push(task);
    } else {
        state.updates.PushBack(task);
    }
    state.ids.emplace(task->id, task);
    state.actions.emplace(action, task);
    return task->id;
}

int Scheduler::Update(const Orrin::Action& action, int repeat) {
    return Schedule(action, 0.0f, repeat, 0.0f, false);
}

int Scheduler::Timeout(const Orrin::Action& action, float delay, bool ignoreTimeScale) {
    return Schedule(action, 0.0f, 1, delay, ignoreTimeScale);
}

int Scheduler::Interval(const Orrin::Action& action, float interval, int repeat, float delay,
                        bool ignoreTimeScale) {
    return Schedule(action, interval, repeat, delay, ignoreTimeScale);
}

int Scheduler::Interval(const Orrin::Action& action, float interval, bool ignoreTimeScale) {
    return Schedule(action, interval, 0, 0.0f, ignoreTimeScale);
}

int Scheduler::Interval(const Orrin::Action& action, float interval, int repeat,
                        bool ignoreTimeScale) {
    return Schedule(action, interval, repeat, 0.0f, ignoreTimeScale);
}

bool Scheduler::Remove(int& taskId) {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    if (state == nullptr) {
        return false;
    }
    auto found = state->ids.find(taskId);
    if (found == state->ids.end()) {
        return false;
    }
    RemoveTask(*state, *found->second);
    taskId = 0;
    return true;
}

bool Scheduler::Remove(const Orrin::Action& action) {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    if (state == nullptr || !action) {
        return false;
    }
    auto found = state->actions.find(action);
    if (found == state->actions.end()) {
        return false;
    }
    RemoveTask(*state, *found->second);
    return true;
}

void Scheduler::RemoveAll() {
    SchedulerState* found = Orrin::Services::Find<SchedulerState>();
    if (found == nullptr) {
        return;
    }
    SchedulerState& state = *found;
    ++state.clears;
    SchedulerTask* running = state.current;
    // Collects the callbacks instead of destroying them during the loops. The running task is
    // skipped and dealt with below, as its guard still needs the record.
    auto drop = [&](SchedulerTask* task) {
        if (task == running) {
            return;
        }
        state.dropping.push_back(std::move(task->action));
        task->position = -1;
        state.pool.Release(task);
    };
    for (TaskHeap* heap : {&state.scaled, &state.unscaled}) {
        bool keepsRunning = false;
        for (SchedulerTask* task : heap->items()) {
            keepsRunning = keepsRunning || task == running;
            drop(task);
        }
        // A running timed task is kept in its heap, so that `AfterTimed` finds it there, sees the
        // destroyed mark, and removes and releases it.
        heap->Clear(keepsRunning ? running : nullptr);
    }
    for (std::size_t i = 0; i < state.updates.size(); ++i) {
        drop(state.updates.at(i));
    }
    state.updates.Clear();
    if (running) {
        running->destroyed = true;
        state.dropping.push_back(std::move(running->action));
        running->action = nullptr;
    }
    state.ids.clear();
    state.actions.clear();
    // Only now that the structures are consistent: dropping a callback may run code that
    // schedules again. The list's storage is handed back when nothing refilled it meanwhile.
    std::vector<Orrin::Action> dropping;
    dropping.swap(state.dropping);
    dropping.clear();
    if (state.dropping.empty()) {
        state.dropping.swap(dropping);
    }
}

int Scheduler::TaskIdOf(const Orrin::Action& action) {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    if (state == nullptr || !action) {
        return 0;
    }
    auto found = state->actions.find(action);
    return found == state->actions.end() ? 0 : found->second->id;
}

bool Scheduler::IsScheduled(int taskId) {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    return state && state->ids.contains(taskId);
}

// During a task's last run this still gives its id, although `IsScheduled` is already false for
// it.
int Scheduler::currentTaskId() {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    return state && state->current ? state->current->id : 0;
}

std::size_t Scheduler::count() {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    return state ? state->ids.size() : 0;
}

std::size_t Scheduler::idleRecords() {
    SchedulerState* state = Orrin::Services::Find<SchedulerState>();
    return state ? state->pool.countInactive() : 0;
}

void Scheduler::Tick() {
    SchedulerState* found = Orrin::Services::Find<SchedulerState>();
    if (found == nullptr) {
        return;
    }
    SchedulerState& state = *found;
    if (state.ticking) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     "the scheduler's frame cannot run inside one of its callbacks");
    }
    state.ticking = true;
    // Clears the flag also when a callback throws; otherwise each later frame would be refused by
    // the check above. It is made after that check, so a refused inner call leaves the outer
    // frame's flag set.
    struct Done {
        bool& ticking;
        ~Done() { ticking = false; }
    } done{state.ticking};
    // The per-frame pass comes first, so a task that a timed callback queues, or one that moves
    // over from a heap, waits for the next frame and does not run twice in this one.
    RunUpdates(state);
    RunTimed(state, state.scaled, Orrin::Time::timeAsDouble());
    RunTimed(state, state.unscaled, Orrin::Time::unscaledTimeAsDouble());
}

}  // namespace Dorva
