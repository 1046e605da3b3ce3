// The scripts' path to the tween engine: a pooled handle per tween on top of the engine's own
// work.
//
// FacadeCreateAndKillByTarget: a value tween made through the facade, given a target, and killed
// by that target while 100 or 10,000 other facade tweens live; the ratio of the two and the
// allocations per tween. Two are the engine's (the value tween's getter, the entry of the target
// index); the pooled handle adds none.
#include "BenchBody.h"
#include "base/Handle.h"
#include "base/Services.h"
#include "host/tween/Tweens.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Tweener.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

long long AllocationCount();

namespace {

using namespace Orrin;
using Dorva::DorvaTween;
using Clock = std::chrono::steady_clock;

struct FacadeCrowd {
    explicit FacadeCrowd(int others) {
        Services::Scope scope(services);
        for (int i = 0; i < others; ++i) {
            bodies.push_back(std::make_unique<Body>());
            DorvaTween::ToFloat(setter, 0.0f, 1.0f, 5.0f)
                ->SetTarget(Value(Ref<Mortal>(bodies.back().get())));
        }
        target = Value(Ref<Mortal>(&subject));
    }
    // Returns seconds; adds the allocations of the batch to `allocations`.
    double Run(int times, long long& allocations) {
        Services::Scope scope(services);
        long long before = AllocationCount();
        auto t0 = Clock::now();
        for (int i = 0; i < times; ++i) {
            DorvaTween::ToFloat(setter, 0.0f, 1.0f, 1.0f)->SetTarget(target);
            int killed = DorvaTween::Kill(target);
            benchmark::DoNotOptimize(killed);
        }
        double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        allocations += AllocationCount() - before;
        return seconds;
    }
    Services services;
    std::vector<std::unique_ptr<Body>> bodies;
    Body subject;
    TweenSetter<float> setter = [](float) {};
    Value target;
};

void FacadeCreateAndKillByTarget(benchmark::State& state) {
    constexpr int kBatch = 1000;
    FacadeCrowd few(100);
    FacadeCrowd many(10000);
    long long warm = 0;
    few.Run(kBatch, warm);  // warm the pools
    many.Run(kBatch, warm);
    double fewTime = 0.0, manyTime = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        fewTime += few.Run(kBatch, allocations);
        manyTime += many.Run(kBatch, allocations);
    }
    double ops = double(state.iterations()) * kBatch * 2;
    state.counters["ns_with_100"] = fewTime / (ops / 2) * 1e9;
    state.counters["ns_with_10000"] = manyTime / (ops / 2) * 1e9;
    state.counters["ratio"] = manyTime / fewTime;
    state.counters["allocations_per_tween"] = double(allocations) / ops;
}
BENCHMARK(FacadeCreateAndKillByTarget)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
