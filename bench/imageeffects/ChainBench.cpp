// The main camera's image-effect chain (render screen, anti-aliasing, depth of field, bloom)
// against the same passes drawn by hand with the same shaders and temporary targets, in the
// same run. Both wait for the GPU at the end of each frame.
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/PostEffect.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/VQFXAA.h"
#include "presentation/render/ResolutionManager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

using Orrin::RenderTexture;
using Orrin::Shared;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// A scene with one camera and twenty cubes, used by both benchmarks. The services are declared
// before the scope that refers to them, so they are built first and destroyed last.
struct Host {
    Orrin::Services services;
    Orrin::Services::Scope scope{services};
    Orrin::SceneObject* camera;
    Orrin::Camera* lens;
    Dorva::RenderScreen* screen;
    Orrin::FrameTimes times;

    Host() {
        Orrin::Log::SetEcho(false);
        Dorva::ResolutionManager::GetInstance()->setResolution(kWidth, kHeight);
        camera = new Orrin::SceneObject("camera");
        camera->transform().setPosition({0, 0, -4});
        lens = &camera->AddComponent<Orrin::Camera>();
        screen = &camera->AddComponent<Dorva::RenderScreen>();
        auto mesh = Orrin::Primitives::Create(Orrin::PrimitiveType::Cube);
        auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
        // Lays the cubes out in five columns and four rows around the view axis: number 7 falls in
        // column 2 and row 1, which puts it at x = 0, y = -0.5. All of them share one mesh and one
        // material.
        for (int i = 0; i < 20; ++i) {
            auto* cube = new Orrin::SceneObject("cube");
            cube->transform().setPosition(
                {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 1.5f, 2.0f});
            cube->transform().setLocalScale({0.5f, 0.5f, 0.5f});
            cube->AddComponent<Orrin::MeshFilter>().setSharedMesh(mesh);
            cube->AddComponent<Orrin::MeshRenderer>().setSharedMaterial(material);
        }
    }
    // Shuts the services down while the scope member is still alive, since members are destroyed
    // only after this body.
    ~Host() { services.Shutdown(); }

    // Advances the clock by a fixed 1/30 s, so the scene's time does not depend on how fast the
    // machine runs. glFinish blocks until the GPU is done, which brings the GPU's work into the
    // measured time.
    void Frame() {
        times.deltaTime = times.unscaledDeltaTime = 1.0 / 30.0;
        times.time += times.deltaTime;
        Orrin::World::Current().RunFrame(times);
        glFinish();
    }
};

void BM_EffectChain(benchmark::State& state) {
    Host host;
    auto& fxaa = host.camera->AddComponent<Dorva::VQFXAA>();
    auto& dof = host.camera->AddComponent<Dorva::MP_DOF>();
    auto& bloom = host.camera->AddComponent<Dorva::BloomOptimized>();
    dof.blur = 0.5f;
    bloom.setEnabled(true);
    // The colour target has to be created before the next line hands it to the anti-aliasing
    // effect as its source.
    host.screen->CreatRenderTexture();
    fxaa.renderScreenTexture = Orrin::Ref<RenderTexture>(host.screen->colorTexture.Get());
    // Five untimed frames take the costs of first use, such as shader preparation, out of the
    // measurement.
    for (int i = 0; i < 5; ++i) {
        host.Frame();
    }
    for (auto _ : state) {
        host.Frame();
    }
}

// The same passes, by hand: FXAA's two, depth of field's three, bloom's four.
void BM_EffectChain_Reference(benchmark::State& state) {
    Host host;
    host.screen->CreatRenderTexture();
    auto load = [](const char* path) { return Dorva::PostEffect::LoadShader(path); };
    auto fxaa = Orrin::Material::Create(load("Shader/VQFXAA.shader"));
    auto blur = Orrin::Material::Create(load("Shader/MP_blur.shader"));
    auto mix = Orrin::Material::Create(load("Shader/MP_DOF.shader"));
    auto bloom = Orrin::Material::Create(load("Shader/MobileBloom.shader"));
    // A plain pointer to the target that the screen component holds, so it is valid only as long
    // as the host keeps that target.
    RenderTexture* scene = host.screen->colorTexture.Get();
    // Each stage feeds the next: the scene goes through a into b for anti-aliasing, b and its
    // blurred copy q2 are mixed into c for depth of field, and c with its bloom in e1 makes the
    // final image.
    auto passes = [&] {
        using Orrin::Graphics;
        auto a = RenderTexture::GetTemporary(kWidth, kHeight, 0);
        auto b = RenderTexture::GetTemporary(kWidth, kHeight, 0);
        auto c = RenderTexture::GetTemporary(kWidth, kHeight, 0);
        Graphics::Blit(scene, a.Get(), fxaa.Get(), 0);
        Graphics::Blit(a.Get(), b.Get(), fxaa.Get(), 1);
        // A quarter of each side, 80 x 45, so both blur passes touch a sixteenth of the pixels.
        auto q1 = RenderTexture::GetTemporary(kWidth / 4, kHeight / 4, 0);
        auto q2 = RenderTexture::GetTemporary(kWidth / 4, kHeight / 4, 0);
        Graphics::Blit(b.Get(), q1.Get(), blur.Get(), -1);
        Graphics::Blit(q1.Get(), q2.Get(), blur.Get(), -1);
        // The blurred image has to be set before the mixing pass, which takes the sharp image b as
        // its source and finds q2 through the material.
        mix->SetTexture("_BlurredTex", Shared<Orrin::Texture>(q2.Get()));
        mix->SetFloat("_Blur", 1.0f);
        Graphics::Blit(b.Get(), c.Get(), mix.Get(), 0);
        // Integer division makes these 40 x 22, dropping the half row of 180 / 8.
        auto e1 = RenderTexture::GetTemporary(kWidth / 8, kHeight / 8, 0);
        auto e2 = RenderTexture::GetTemporary(kWidth / 8, kHeight / 8, 0);
        Graphics::Blit(c.Get(), e1.Get(), bloom.Get(), 1);
        Graphics::Blit(e1.Get(), e2.Get(), bloom.Get(), 2);
        // e1 can be overwritten here because its first contents have already been read into e2.
        // Two targets thus serve three passes, and the finished bloom ends up in e1.
        Graphics::Blit(e2.Get(), e1.Get(), bloom.Get(), 3);
        bloom->SetTexture("_Bloom", Shared<Orrin::Texture>(e1.Get()));
        Graphics::Blit(c.Get(), nullptr, bloom.Get(), 0);
        // Handed back only after the last pass, since the materials still refer to q2 and e1 until
        // then. Each frame returns all seven, so the number in use does not grow.
        for (auto* t : {&a, &b, &c, &q1, &q2, &e1, &e2}) {
            RenderTexture::ReleaseTemporary(*t);
        }
    };
    // The warm-up includes the hand-drawn passes, so their shaders and temporary targets are also
    // used before timing starts.
    for (int i = 0; i < 5; ++i) {
        host.Frame();
        passes();
    }
    for (auto _ : state) {
        host.Frame();
        passes();
        // Frame has already waited for the scene, which here carries no effects; this second wait
        // covers the passes drawn after it.
        glFinish();
    }
}

}  // namespace

BENCHMARK(BM_EffectChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectChain_Reference)->Unit(benchmark::kMillisecond);
