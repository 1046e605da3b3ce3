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

#include <algorithm>
#include <chrono>
#include <memory>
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

/// Seconds of one frame: the best block of `frames` frames, since other work on the machine
/// only ever adds time.
double FrameSeconds(Host& host, int blocks, int frames) {
    double best = 1e9;
    for (int b = 0; b < blocks; ++b) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            host.Frame();
        }
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      frames);
    }
    return best;
}

void FrameWithIdleObjects(benchmark::State& state) {
    Host host;
    Populate(100, 100000);
    host.Frame();
    host.Frame();
    double crowded = 1e9;
    double alone = 1e9;
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        std::size_t before = AllocationCount();
        crowded = std::min(crowded, FrameSeconds(host, 20, 100));
        allocations += AllocationCount() - before;
        frames += 20 * 100;
        state.PauseTiming();
        // The reference runs in a host of its own, as often, so that both see the same machine.
        {
            Host reference;
            Populate(100, 0);
            reference.Frame();
            alone = std::min(alone, FrameSeconds(reference, 20, 100));
        }
        state.ResumeTiming();
    }
    double ratio = crowded / alone;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 1.2;
    state.counters["us_per_frame"] = crowded * 1e6;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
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
/// Seconds of one copy and destroy of `original`, in a frame of its own as a game would: the
/// best of `rounds`, since other work on the machine only ever adds time.
double CopyAndDestroy(Host& host, const SceneObject& original, int rounds) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        auto start = std::chrono::steady_clock::now();
        SceneObject& copy = SceneObject::Copy(original);
        Object::DestroyImmediate(&copy);
        host.Frame();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void CopyAndDestroySubtree(benchmark::State& state) {
    Host host;
    Scene templates("templates", Scene::Kind::Template);
    SceneObject& small = BuildTree(templates, 1000);
    SceneObject& large = BuildTree(templates, 10000);
    double smallSeconds = 1e9;
    double largeSeconds = 1e9;
    std::size_t allocations = 0;
    for (auto _ : state) {
        smallSeconds = std::min(smallSeconds, CopyAndDestroy(host, small, 10));
        std::size_t before = AllocationCount();
        largeSeconds = std::min(largeSeconds, CopyAndDestroy(host, large, 1));
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_object"] =
        static_cast<double>(allocations) / 10000.0 / static_cast<double>(state.iterations());
    double ratio = largeSeconds / smallSeconds;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = 12;
    state.counters["ms_1000"] = smallSeconds * 1000;
    state.counters["ms_10000"] = largeSeconds * 1000;
    state.SetLabel(ratio <= 12 ? "within bound" : "OVER BOUND");
}
BENCHMARK(CopyAndDestroySubtree)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
