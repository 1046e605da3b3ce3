// Ray casts among few and many colliders. A cast should cost about the same whatever the
// number of colliders around: the last line prints the cost among 10,000 over that among 100.
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

using namespace Orrin;

namespace {

/// A host with `count` unit boxes on a square grid two units apart, at scattered heights.
class Field {
public:
    explicit Field(int count) : m_scope(m_services) {
        m_side = static_cast<int>(std::ceil(std::sqrt(count)));
        std::mt19937 random(7);
        std::uniform_real_distribution<float> height(0.0f, 3.0f);
        for (int i = 0; i < count; ++i) {
            auto* box = new SceneObject("box");
            box->transform().setPosition(
                {2.0f * (i % m_side), height(random), 2.0f * (i / m_side)});
            box->AddComponent<BoxCollider>();
        }
        // A few steps, as a running scene has had: standing colliders settle in the broadphase.
        for (int step = 0; step < 5; ++step) {
            Physics::Simulate(0.02f);
        }
    }
    ~Field() { m_services.Shutdown(); }

    /// Straight down onto a random box, as ground probes cast.
    bool CastDown(std::mt19937& random) const {
        std::uniform_int_distribution<int> cell(0, m_side - 1);
        Vector3 from{2.0f * cell(random), 100.0f, 2.0f * cell(random)};
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::Down(), hit, 200.0f);
    }

private:
    Services m_services;
    Services::Scope m_scope;
    int m_side;
};

void CastAmong(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    std::mt19937 random(11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.CastDown(random));
    }
}
BENCHMARK(CastAmong)->Arg(100)->Arg(10000);

double NanosecondsPerCast(int count) {
    Field field(count);
    std::mt19937 random(11);
    const int casts = 200000;
    int hits = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < casts; ++i) {
        hits += field.CastDown(random);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(hits);
    return std::chrono::duration<double, std::nano>(elapsed).count() / casts;
}

void Ratio(benchmark::State& state) {
    for (auto _ : state) {
        double few = NanosecondsPerCast(100);
        double many = NanosecondsPerCast(10000);
        state.counters["ns_100"] = few;
        state.counters["ns_10000"] = many;
        state.counters["ratio"] = many / few;
        std::printf(
            "a ray cast among 10,000 colliders costs %.2f times that among 100 "
            "(%.0f ns against %.0f ns)\n",
            many / few, many, few);
    }
}
BENCHMARK(Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
