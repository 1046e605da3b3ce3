// A frame of a UI root with thirty open views that nothing changes: focus, the dim mask and the
// blocker are settled, the canvases are batched, and the frame must allocate nothing.
#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RawImage.h"
#include "host/ui/StandaloneInputModule.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {

// Raised by the operator new at the end of the file, whichever thread allocates, so it counts the
// whole program and not the UI alone.
std::atomic<long> s_allocations{0};

class PanelView final : public Dorva::UIView {
public:
    std::string prefabPath() const override { return "UI/Panel"; }
};

// The order of the members matters: the scope is built from the services, so they must be declared
// before it. The destructor's body runs Shutdown while the scope is still in place.
struct Host {
    Orrin::Services services;
    Orrin::Services::Scope scope{services};
    Orrin::FrameTimes times;
    Host() {
        Orrin::Log::SetEcho(false);
        // Each run builds a Host of its own, so a window still open from an earlier run is used
        // again.
        if (!Orrin::Window::IsOpen()) {
            Orrin::Window::Open(
                Orrin::WindowOptions{.width = 320, .height = 240, .headless = true});
        }
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
    }
    ~Host() { services.Shutdown(); }
    void Frame() {
        // A fixed step, whatever the real time, so that runs see the same clock: 30 frames advance
        // both times by one second.
        times.deltaTime = times.unscaledDeltaTime = 1.0 / 30.0;
        times.time += times.deltaTime;
        times.unscaledTime += times.deltaTime;
        Orrin::World::Current().RunFrame(times);
    }
};

// The cast is unchecked and relies on ReplaceTransform returning the type it was just asked for.
Orrin::RectTransform& Rect(Orrin::SceneObject& object) {
    return static_cast<Orrin::RectTransform&>(
        object.ReplaceTransform(Orrin::RectTransform::StaticType()));
}

void Run(benchmark::State& state, int views) {
    // Comes first so that its scope covers the making of the scene objects as well as the frames.
    Host host;
    auto* rootObject = new Orrin::SceneObject("UIRoot");
    Rect(*rootObject);
    rootObject->AddComponent<Orrin::Canvas>();
    rootObject->AddComponent<Orrin::GraphicRaycaster>();
    auto& root = rootObject->AddComponent<Dorva::UIViewRoot>();
    auto* events = new Orrin::SceneObject("EventSystem");
    events->AddComponent<Orrin::EventSystem>();
    events->AddComponent<Orrin::StandaloneInputModule>();

    // The template: a panel with a button, kept inactive so that it never draws itself.
    auto* panel = new Orrin::SceneObject("Panel");
    Orrin::RectTransform& rect = Rect(*panel);
    rect.setAnchorMin({0.1f, 0.1f});
    rect.setAnchorMax({0.9f, 0.9f});
    panel->AddComponent<Orrin::RawImage>();
    auto* button = new Orrin::SceneObject("Button");
    Rect(*button).SetParent(&panel->transform(), false);
    button->AddComponent<Orrin::RawImage>();
    button->AddComponent<Orrin::Button>();
    panel->SetActive(false);

    const Dorva::ViewType& type = Dorva::ViewType::Of<PanelView>();
    // With zero views only this loop is skipped; the root, the event system and the template are
    // still made, so the reference differs by the views alone.
    for (int i = 0; i < views; ++i) {
        // Overlapped, so that every view stays visible and focused.
        Dorva::UIStyle style = Dorva::UIStyle::Get(false, false, true);
        auto entity = root.CreateEntity(Dorva::ViewKey::Of(type), {}, style, {});
        root.OpenEntity(entity, panel);
        entity->view->gameObject()->SetActive(true);
    }
    // These frames are neither counted nor timed, which keeps the work of first frames out of both
    // figures.
    for (int i = 0; i < 5; ++i) {
        host.Frame();
    }
    // Counted over plain frames: the benchmark loop allocates on its own.
    long before = s_allocations.load();
    for (int i = 0; i < 100; ++i) {
        host.Frame();
    }
    // A mean over 100 frames: a single allocation in one of them gives 0.01.
    double allocations = static_cast<double>(s_allocations.load() - before) / 100.0;
    std::size_t frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        host.Frame();
        ++frames;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["allocs_per_frame"] = allocations;
    // For example, 300 frames in 0.006 s give 20 us per frame.
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
    // Comparing with exact zero works because the mean is zero only when the count is. The label
    // reports the result and does not fail the run.
    state.SetLabel(allocations == 0 ? "within bound" : "OVER BOUND");
}
void BM_FrameWithThirtyOpenViews(benchmark::State& state) {
    Run(state, 30);
}
/// The same root and canvas without views: what the host's own frame costs.
void BM_FrameWithThirtyOpenViews_Reference(benchmark::State& state) {
    Run(state, 0);
}
BENCHMARK(BM_FrameWithThirtyOpenViews_Reference)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_FrameWithThirtyOpenViews)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

void* operator new(std::size_t size) {
    // Relaxed order is enough, as the counter guards no other data.
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would be taken for exhausted memory, so one
    // byte is asked for instead.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Must stay paired with the malloc above.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
