/*
 * Wraps `Scheduler` with a list of the ids one owner received, so that a removal first checks the
 * list and only then reaches the shared scheduler. Scheduling calls funnel into `Schedule`, which
 * records the id. Proxies are pooled, and giving one back runs its `RemoveAll`.
 */
#include "core/scheduling/SchedulerProxy.h"

#include "base/Services.h"
#include "core/pools/ObjectPool.h"

#include <algorithm>

namespace Dorva {

namespace {

// The last function runs on release rather than on the next `Get`, so the former owner's tasks are
// cancelled at once and do not linger while the proxy waits in the pool.
struct ProxyState {
    ObjectPool<std::shared_ptr<Scheduler::Proxy>> pool{
        [] { return std::make_shared<Scheduler::Proxy>(); }, nullptr,
        [](const std::shared_ptr<Scheduler::Proxy>& proxy) { proxy->RemoveAll(); }};
};

}  // namespace

std::shared_ptr<Scheduler::Proxy> Scheduler::Proxy::Get() {
    return Orrin::Services::Get<ProxyState>().pool.Get();
}

void Scheduler::Proxy::Release(const std::shared_ptr<Proxy>& proxy) {
    if (proxy) {
        Orrin::Services::Get<ProxyState>().pool.Release(proxy);
    }
}

int Scheduler::Proxy::Schedule(const Orrin::Action& action, float interval, int repeat, float delay,
                               bool ignoreTimeScale) {
    int id = Scheduler::Schedule(action, interval, repeat, delay, ignoreTimeScale);
    // Scheduling the same callback twice can return id 7 both times; it is stored once, so that a
    // single `Forget` is enough.
    if (std::find(m_taskIds.begin(), m_taskIds.end(), id) == m_taskIds.end()) {
        m_taskIds.push_back(id);
    }
    return id;
}

int Scheduler::Proxy::Update(const Orrin::Action& action, int repeat) {
    return Schedule(action, 0.0f, repeat, 0.0f, false);
}

int Scheduler::Proxy::Timeout(const Orrin::Action& action, float delay, bool ignoreTimeScale) {
    return Schedule(action, 0.0f, 1, delay, ignoreTimeScale);
}

int Scheduler::Proxy::Interval(const Orrin::Action& action, float interval, int repeat, float delay,
                               bool ignoreTimeScale) {
    return Schedule(action, interval, repeat, delay, ignoreTimeScale);
}

int Scheduler::Proxy::Interval(const Orrin::Action& action, float interval, bool ignoreTimeScale) {
    return Schedule(action, interval, 0, 0.0f, ignoreTimeScale);
}

int Scheduler::Proxy::Interval(const Orrin::Action& action, float interval, int repeat,
                               bool ignoreTimeScale) {
    return Schedule(action, interval, repeat, 0.0f, ignoreTimeScale);
}

// Fills the gap with the last id instead of shifting the rest, so the list does not keep
// scheduling order: removing 4 from 4, 5, 6 leaves 6, 5.
bool Scheduler::Proxy::Forget(int taskId) {
    auto at = std::find(m_taskIds.begin(), m_taskIds.end(), taskId);
    if (at == m_taskIds.end()) {
        return false;
    }
    *at = m_taskIds.back();
    m_taskIds.pop_back();
    return true;
}

bool Scheduler::Proxy::Remove(int& taskId) {
    // An id that is not in the list stops here and the scheduler is not asked. A listed task that
    // has already ended is forgotten, yet the result is false and the variable keeps its value.
    return Forget(taskId) && Scheduler::Remove(taskId);
}

bool Scheduler::Proxy::Remove(const Orrin::Action& action) {
    int id = Scheduler::TaskIdOf(action);
    if (id == 0) {
        return false;
    }
    if (Forget(id)) {
        Scheduler::Remove(id);
    }
    return true;
}

void Scheduler::Proxy::RemoveAll() {
    // Taken out first: a callback dropped by a removal may schedule through this proxy again.
    std::vector<int> ids;
    ids.swap(m_taskIds);
    for (int id : ids) {
        // Ids of tasks that have already ended may be in the list; for those the call finds
        // nothing. It zeroes only the loop's copy.
        Scheduler::Remove(id);
    }
    ids.clear();
    // Hands the old storage back for reuse, unless a dropped callback has scheduled through this
    // proxy meanwhile; swapping then would lose the new ids.
    if (m_taskIds.empty()) {
        m_taskIds.swap(ids);
    }
}

}  // namespace Dorva
