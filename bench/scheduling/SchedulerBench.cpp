// A frame of the scheduler with many timers waiting and none due must cost what it costs with a
// few: the reference waits on 100 timers, the measured frame on 100,000. Scheduling and removing
// a timer on warm pools reports its allocations per pair, which should be the maps' two nodes.
#include "base/Services.h"
#include "core/scheduling/Scheduler.h"
#include "host/object/World.h"
#include "host/platform/Time.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> s_allocations{0};

/// A host with `count` timers scheduled far in the future, half on each clock.
class WaitingHost {
public:
    explicit WaitingHost(int count) : m_scope(m_services) {
        Orrin::Time::SetStepped(1.0 / 30.0);
        Orrin::Time::BeginFrame();
        m_actions.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            m_actions.emplace_back([] {});
            Dorva::Scheduler::Interval(m_actions.back(), 1000.0f + static_cast<float>(i % 977), 0,
                                       0.0f, i % 2 == 0);
        }
    }
    ~WaitingHost() { m_services.Shutdown(); }

private:
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope;
    std::vector<Orrin::Action> m_actions;
};

void Frame(benchmark::State& state, int waiting) {
    WaitingHost host(waiting);
    for (auto _ : state) {
        Dorva::Scheduler::Tick();
    }
}

void BM_SchedulerFrame(benchmark::State& state) {
    Frame(state, 100000);
}
void BM_SchedulerFrame_Reference(benchmark::State& state) {
    Frame(state, 100);
}

void BM_ScheduleAndRemove(benchmark::State& state) {
    WaitingHost host(1000);
    Orrin::Action action([] {});
    for (int i = 0; i < 100; ++i) {
        int id = Dorva::Scheduler::Interval(action, 5.0f);
        Dorva::Scheduler::Remove(id);
    }
    long long before = s_allocations.load();
    for (auto _ : state) {
        int id = Dorva::Scheduler::Interval(action, 5.0f);
        benchmark::DoNotOptimize(Dorva::Scheduler::Remove(id));
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(s_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_SchedulerFrame);
BENCHMARK(BM_SchedulerFrame_Reference);
BENCHMARK(BM_ScheduleAndRemove);

// The replacements below pair malloc with free, which the compiler cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
