// The object model's costs: a frame with many idle scene objects against one without them, and
// copying and destroying subtrees of two sizes. Each benchmark reports its ratio against its
// reference and the bound it must keep.
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// Allocations made in the process so far (AllocationCount.cpp replaces operator new).
std::size_t AllocationCount();

using namespace Orrin;

namespace {

class Spinner : public Component {
    ORRIN_OBJECT(Spinner, Component)
public:
    void Update() override { angle += 1.0f; }
    float angle = 0;
};
ORRIN_DEFINE_TYPE(Spinner, "Bench.Spinner")

class Idle : public Component {
    ORRIN_OBJECT(Idle, Component)
};
ORRIN_DEFINE_TYPE(Idle, "Bench.Idle")

/// A component with authored fields, one of them pointing at another object of the subtree.
class Linked : public Component {
    ORRIN_OBJECT(Linked, Component)
public:
    static void Describe(Fields<Linked>& fields) {
        fields.Add("weight", &Linked::weight).Add("next", &Linked::next);
    }
    float weight = 1;
    Ref<Transform> next;
};
ORRIN_DEFINE_TYPE(Linked, "Bench.Linked")

/// One host, current while it lives.
class Host {
public:
    Host() : m_scope(m_services) { Log::SetEcho(false); }
    ~Host() { m_services.Shutdown(); }

    void Frame() {
        m_times.deltaTime = m_times.unscaledDeltaTime = 1.0 / 30.0;
        m_times.time += m_times.deltaTime;
        m_times.unscaledTime += m_times.deltaTime;
        World::Current().RunFrame(m_times);
    }

private:
    Services m_services;
    Services::Scope m_scope;
    FrameTimes m_times;
};

void Populate(int updating, int idle) {
    for (int i = 0; i < updating; ++i) {
        (new SceneObject("spinner"))->AddComponent<Spinner>();
    }
    // Idle objects sit in a few deep-ish trees, as a real scene's do.
    SceneObject* parent = nullptr;
    for (int i = 0; i < idle; ++i) {
        auto* object = new SceneObject("idle");
        object->AddComponent<Idle>();
        if (i % 50 != 0 && parent) {
            object->transform().SetParent(&parent->transform(), false);
        }
        if (i % 5 == 0) {
            parent = object;
        }
    }
}

double SecondsOf(Host& host, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        host.Frame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FrameWithIdleObjects(benchmark::State& state) {
    constexpr int kFrames = 2000;
    double alone = 0;
    {
        Host host;
        Populate(100, 0);
        host.Frame();
        alone = SecondsOf(host, kFrames);
    }
    Host host;
    Populate(100, 100000);
    host.Frame();
    host.Frame();
    double crowded = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = AllocationCount();
        crowded += SecondsOf(host, kFrames);
        allocations += AllocationCount() - before;
        state.PauseTiming();
        // The reference is measured as often, so that both see the same machine.
        {
            Services other;
            Services::Scope scope(other);
            Host reference;
            Populate(100, 0);
            reference.Frame();
            alone += SecondsOf(reference, kFrames);
        }
        state.ResumeTiming();
    }
    double iterations = static_cast<double>(state.iterations());
    double ratio = (crowded / iterations) / (alone / (iterations + 1));
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 1.2;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (iterations * kFrames);
    state.SetLabel(ratio <= 1.2 && allocations == 0 ? "within bound" : "OVER BOUND");
}
BENCHMARK(FrameWithIdleObjects)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A subtree of `count` objects, four children a node, in a template scene so nothing wakes.
SceneObject& BuildTree(Scene& scene, int count) {
    std::vector<SceneObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* object = new SceneObject("node", scene);
        auto& linked = object->AddComponent<Linked>();
        if (i > 0) {
            object->transform().SetParent(&made[static_cast<std::size_t>((i - 1) / 4)]->transform(),
                                          false);
            linked.next = &made[static_cast<std::size_t>(i - 1)]->transform();
        }
        made.push_back(object);
    }
    return *made.front();
}

/// Copies and destroys `rounds` times, each in a frame of its own as a game would.
double g_phase[3] = {0, 0, 0};
double CopyAndDestroy(Host& host, const SceneObject& original, int rounds) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        SceneObject& copy = SceneObject::Copy(original);
        auto t1 = std::chrono::steady_clock::now();
        Object::DestroyImmediate(&copy);
        auto t2 = std::chrono::steady_clock::now();
        host.Frame();
        auto t3 = std::chrono::steady_clock::now();
        g_phase[0] += std::chrono::duration<double>(t1 - t0).count() / rounds;
        g_phase[1] += std::chrono::duration<double>(t2 - t1).count() / rounds;
        g_phase[2] += std::chrono::duration<double>(t3 - t2).count() / rounds;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void CopyAndDestroySubtree(benchmark::State& state) {
    Host host;
    Scene templates("templates", Scene::Kind::Template);
    SceneObject& small = BuildTree(templates, 1000);
    SceneObject& large = BuildTree(templates, 10000);
    CopyAndDestroy(host, small, 5);
    CopyAndDestroy(host, large, 1);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        double before[3] = {g_phase[0], g_phase[1], g_phase[2]};
        smallSeconds += CopyAndDestroy(host, small, 10);
        double mid[3] = {g_phase[0], g_phase[1], g_phase[2]};
        largeSeconds += CopyAndDestroy(host, large, 1);
        for (int k = 0; k < 3; ++k) {
            state.counters[std::string("r") + char('0' + k)] =
                (g_phase[k] - mid[k]) / (mid[k] - before[k]);
        }
    }
    double ratio = largeSeconds / smallSeconds;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 12;
    state.counters["ms_10000"] = largeSeconds * 1000 / static_cast<double>(state.iterations());
    state.SetLabel(ratio <= 12 ? "within bound" : "OVER BOUND");
}
BENCHMARK(CopyAndDestroySubtree)->Unit(benchmark::kMillisecond)->Iterations(10);

void SizeProbe(benchmark::State& state) {
    Host host;
    Scene templates("templates", Scene::Kind::Template);
    int n = static_cast<int>(state.range(0));
    SceneObject& tree = BuildTree(templates, n);
    CopyAndDestroy(host, tree, 2);
    double seconds = 0;
    std::size_t before = AllocationCount();
    int rounds = 0;
    for (auto _ : state) {
        seconds += CopyAndDestroy(host, tree, std::max(1, 10000 / n));
        rounds += std::max(1, 10000 / n);
    }
    state.counters["allocs_per_object"] = double(AllocationCount() - before) / n / rounds;
    state.counters["us_per_object"] = seconds * 1e6 / n / static_cast<double>(state.iterations());
}
BENCHMARK(SizeProbe)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(5);

}  // namespace
