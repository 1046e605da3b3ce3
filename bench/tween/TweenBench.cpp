// How the tween engine compares with the least it could do.
//
// UpdatePositionTweens: one update of 10,000 position tweens against a plain loop over the same
// targets that keeps its own clock, evaluates the same ease and calls the same setter; reports
// both, their ratio, and the allocations made by the updates.
// CreateAndKillByTarget: making a tween and killing it by its target while 100 or 10,000 other
// tweens live, and the ratio of the two.
#include "BenchBody.h"
#include "base/Handle.h"
#include "base/Services.h"
#include "host/tween/Ease.h"
#include "host/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

long long AllocationCount();

namespace {

using namespace Orrin;
using Clock = std::chrono::steady_clock;

// What a hand-written loop would keep per moving object.
struct PlainTween {
    Vector3 start;
    Vector3 change;
    float elapsed;
    float duration;
    TweenSetter<Vector3> setter;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void UpdatePositionTweens(benchmark::State& state) {
    constexpr int kCount = 10000;
    constexpr float kStep = 1.0f / 60.0f;
    Services services;
    Services::Scope scope(services);
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<PlainTween> plain;
    for (int i = 0; i < kCount; ++i) {
        bodies.push_back(std::make_unique<Body>());
        Body* body = bodies.back().get();
        Vector3 end{float(i), 1.0f, 2.0f};
        float duration = 1.0f + float(i % 7) * 0.25f;
        TweenSetter<Vector3> setter = SetterOf(body);
        Tweens::To<Vector3>(GetterOf(body), setter, end, duration)
            .SetTarget(Value(Ref<Mortal>(body)))
            .SetLoops(-1);
        plain.push_back({Vector3{}, end, 0.0f, duration, setter});
    }
    Tweens::Update(UpdateType::Normal, kStep, kStep);  // first steps read the start values
    double engine = 0.0, baseline = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (PlainTween& p : plain) {
            p.elapsed += kStep;
            if (p.elapsed >= p.duration) {
                p.elapsed -= p.duration;
            }
            float eased = EaseValue(Ease::QuadOut, p.elapsed / p.duration, kDefaultOvershoot, 0.0f);
            p.setter.body()->Invoke(Vector3{p.start.x + p.change.x * eased,
                                            p.start.y + p.change.y * eased,
                                            p.start.z + p.change.z * eased});
        }
        auto t1 = Clock::now();
        long long before = AllocationCount();
        Tweens::Update(UpdateType::Normal, kStep, kStep);
        allocations += AllocationCount() - before;
        auto t2 = Clock::now();
        baseline += Seconds(t1 - t0);
        engine += Seconds(t2 - t1);
        benchmark::ClobberMemory();
    }
    double frames = double(state.iterations());
    state.counters["engine_ns_per_tween"] = engine / frames / kCount * 1e9;
    state.counters["plain_ns_per_tween"] = baseline / frames / kCount * 1e9;
    state.counters["ratio"] = engine / baseline;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(UpdatePositionTweens)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One host with `others` tweens alive on their own targets, and a target to tween and kill.
struct Crowd {
    explicit Crowd(int others) {
        Services::Scope scope(services);
        for (int i = 0; i < others; ++i) {
            bodies.push_back(std::make_unique<Body>());
            Body* body = bodies.back().get();
            Tweens::To<Vector3>(GetterOf(body), SetterOf(body), Vector3{1, 2, 3}, 5.0f)
                .SetTarget(Value(Ref<Mortal>(body)))
                .SetId(Value(i));
        }
        getter = GetterOf(&subject);
        setter = SetterOf(&subject);
        target = Value(Ref<Mortal>(&subject));
    }
    double Run(int times) {
        Services::Scope scope(services);
        auto t0 = Clock::now();
        for (int i = 0; i < times; ++i) {
            Tweens::To<Vector3>(getter, setter, Vector3{4, 5, 6}, 1.0f).SetTarget(target);
            int killed = Tweens::Kill(target);
            benchmark::DoNotOptimize(killed);
        }
        return Seconds(Clock::now() - t0);
    }
    Services services;
    std::vector<std::unique_ptr<Body>> bodies;
    Body subject;
    TweenGetter<Vector3> getter;
    TweenSetter<Vector3> setter;
    Value target;
};

void CreateAndKillByTarget(benchmark::State& state) {
    constexpr int kBatch = 1000;
    Crowd few(100);
    Crowd many(10000);
    few.Run(kBatch);  // warm the pools
    many.Run(kBatch);
    double fewTime = 0.0, manyTime = 0.0;
    for (auto _ : state) {
        // Alternating batches, so that both see the same machine.
        fewTime += few.Run(kBatch);
        manyTime += many.Run(kBatch);
    }
    double ops = double(state.iterations()) * kBatch;
    state.counters["ns_with_100"] = fewTime / ops * 1e9;
    state.counters["ns_with_10000"] = manyTime / ops * 1e9;
    state.counters["ratio"] = manyTime / fewTime;
}
BENCHMARK(CreateAndKillByTarget)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
