// Health bars over world objects, against the same frame with a tenth of them, in one run: each
// frame every owner moves, every bar is placed over its owner and takes one step toward
// far-to-near order, and the canvas batches again and draws (linear is 10).
#include "base/Services.h"
#include "base/math/Random.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/GpuContext.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "world/camera/UIfollowCameraData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A small scene of owners and their bars, with two cameras and a canvas. The scope is declared
// after the services, so it is built after them and destroyed before them. The scene objects are
// held as raw pointers and are not deleted here.
struct Host {
    Orrin::Services services;
    Orrin::Services::Scope scope{services};
    Orrin::FrameTimes times;
    Orrin::Camera* main = nullptr;
    Orrin::Camera* ui = nullptr;
    Orrin::SceneObject* bars = nullptr;
    std::vector<Orrin::SceneObject*> owners;
    std::vector<Dorva::UIfollowCameraData> records;

    // Builds the scene and runs one frame, so first-frame work stays out of the timed steps.
    explicit Host(int count) {
        Orrin::Log::SetEcho(false);
        // A window left open by an earlier Host is used again.
        if (!Orrin::Window::IsOpen()) {
            Orrin::Window::Open(
                Orrin::WindowOptions{.width = 640, .height = 360, .headless = true});
        }
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
        auto* eye = new Orrin::SceneObject("Main");
        main = &eye->AddComponent<Orrin::Camera>();
        main->setDepth(0);
        auto* uiEye = new Orrin::SceneObject("UICamera");
        uiEye->transform().setPosition({0, 0, -5000});
        ui = &uiEye->AddComponent<Orrin::Camera>();
        ui->setOrthographic(true);
        ui->setOrthographicSize(180);
        ui->setClearFlags(Orrin::CameraClearFlags::Depth);
        ui->setDepth(1);
        auto* root = new Orrin::SceneObject("HUD");
        auto& canvas = root->AddComponent<Orrin::Canvas>();
        canvas.setRenderMode(Orrin::RenderMode::ScreenSpaceCamera);
        canvas.setWorldCamera(ui);
        bars = new Orrin::SceneObject("Bars");
        // The transform is replaced before it is parented, so the canvas link is made on the
        // RectTransform that stays.
        bars->ReplaceTransform(Orrin::RectTransform::StaticType());
        bars->transform().SetParent(&root->transform(), false);
        // The fixed seed repeats the layout on each run. Braced lists evaluate left to right, so
        // x, y and z are drawn in that order.
        Orrin::Random random(7);
        for (int i = 0; i < count; ++i) {
            auto* owner = new Orrin::SceneObject("Owner");
            owner->transform().setPosition({random.Range(-40.0f, 40.0f),
                                            random.Range(-10.0f, 10.0f),
                                            random.Range(5.0f, 120.0f)});
            owners.push_back(owner);
            auto* bar = new Orrin::SceneObject("Bar");
            // The cast relies on the type passed to ReplaceTransform just below.
            auto& rect = static_cast<Orrin::RectTransform&>(
                bar->ReplaceTransform(Orrin::RectTransform::StaticType()));
            rect.SetParent(&bars->transform(), false);
            rect.setSizeDelta({40, 6});
            bar->AddComponent<Orrin::Image>().setColor({1, 0.2f, 0.2f, 1});
            // The new record is filled in place, and the reference is not kept, as a later
            // emplace_back may move the records.
            records.emplace_back().SetData(&rect, &owner->transform(), 2.0f);
        }
        Frame();
    }
    // The body runs before the members are destroyed, so the scope is still in place during
    // Shutdown.
    ~Host() { services.Shutdown(); }

    // Time advances by a fixed thirtieth of a second however long the frame really took, so the
    // motion is the same on a fast or slow machine.
    void Frame() {
        times.deltaTime = times.unscaledDeltaTime = 1.0 / 30.0;
        times.time += times.deltaTime;
        Orrin::World::Current().RunFrame(times);
    }

    // The order matters: owners move first, then the bars are placed from the new positions, then
    // the frame draws them. Placing bars first would show them one step behind.
    void Step() {
        // Owners walk toward and away from the camera, so the order keeps changing.
        float t = static_cast<float>(times.time);
        for (std::size_t i = 0; i < owners.size(); ++i) {
            Orrin::Transform& tr = owners[i]->transform();
            Orrin::Vector3 p = tr.position();
            // The index shifts the phase, so neighbours move differently and overtake each other.
            // A step is at most 0.5, and over a full wave of about 94 frames an owner swings
            // through roughly 15 units.
            p.z += std::sin(t * 2.0f + static_cast<float>(i)) * 0.5f;
            tr.setPosition(p);
        }
        for (Dorva::UIfollowCameraData& record : records) {
            record.ProPosition(main, ui);
        }
        Frame();
    }
};

// Building and tearing down the Host fall outside the loop, so the time covers Step alone.
void Bars(benchmark::State& state, int count) {
    Host host(count);
    for (auto _ : state) {
        host.Step();
    }
}

void BM_HpBarFrame2000(benchmark::State& state) {
    Bars(state, 2000);
}
void BM_HpBarFrame2000_Reference(benchmark::State& state) {
    Bars(state, 200);
}

}  // namespace

BENCHMARK(BM_HpBarFrame2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HpBarFrame2000_Reference)->Unit(benchmark::kMillisecond);
