/*
 * Renders particle systems through a camera into a small off-screen target and reads single pixels
 * back to check size, colour, rotation and mesh mode, or compares the draw call counter across a
 * frame. The fixture sets up the camera and target, and Still supplies motionless particles so
 * that their pixels can be worked out by hand. Tests change a system, run a frame to draw it, then
 * sample the target.
 */
#include "support/HostFixture.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/particles/Particles.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "host/render/Primitives.h"
#include "host/render/RenderCounters.h"
#include "host/render/RenderTexture.h"

#include <cstdlib>

using namespace Orrin;

namespace {

/// A camera 3 units before the origin looking along +Z into a 32 x 32 target, where one unit
/// at the origin spans about 9 pixels.
class ParticleDrawingTest : public Testing::HostFixture {
protected:
    // The context provider is registered before the target is created. The black background makes
    // a pixel that no particle covers easy to tell apart.
    ParticleDrawingTest() {
        GpuContext::SetProvider(&Window::EnsureContext);
        Particles::Install();
        target = RenderTexture::Create(32, 32, 24);
        auto* eye = new SceneObject("camera");
        eye->transform().setPosition({0, 0, -3});
        auto& camera = eye->AddComponent<Camera>();
        camera.setTargetTexture(target);
        camera.setBackgroundColor(Color::Black());
    }

    /// A still system with `count` particles of `size` in `color` at its object's place.
    ParticleSystem& Still(Vector3 at, Color color, int count = 1, float size = 1.0f) {
        auto* object = new SceneObject("particles");
        object->transform().setPosition(at);
        auto& system = object->AddComponent<ParticleSystem>();
        system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system.main().startSpeed = 0.0f;
        system.main().startLifetime = 100.0f;
        system.main().startSize = size;
        system.main().startColor = color;
        system.emission().enabled = false;
        system.shape().enabled = false;
        system.Play();
        system.Emit(count);
        return system;
    }

    // Binds the target first, because the read takes its pixels from the current render target.
    // Larger y is further up.
    Color32 Pixel(int x, int y) {
        Graphics::SetRenderTarget(target.Get());
        return Graphics::ReadPixels(x, y, 1, 1)[0];
    }

    // Allows 3 steps of rounding in each colour channel and ignores alpha.
    static bool Near(Color32 a, Color32 e) {
        auto close = [](int x, int y) { return std::abs(x - y) <= 3; };
        return close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b);
    }

    Shared<RenderTexture> target;
};

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlack{0, 0, 0, 255};

}  // namespace

TEST_F(ParticleDrawingTest, BillboardsDrawTheirSizeAndColourWhereTheyAre) {
    ParticleSystem& system = Still({0, 0, 0}, Color::Red());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), kRed));
    // Half a unit is about 4.5 pixels, so 3 above the centre is inside the square and 7 above,
    // checked next, is outside.
    EXPECT_TRUE(Near(Pixel(16, 19), kRed)) << "a unit square reaches 4 pixels out";
    EXPECT_TRUE(Near(Pixel(16, 23), kBlack)) << "and no further";

    system.main().startColor = Color{0, 1, 0, 1};
    // Start values apply to particles as they are born, so the red one is cleared and a new one
    // emitted.
    system.Clear();
    system.Emit(1);
    system.transform().setPosition({-1, 0, 0});  // local space: the particle goes along
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), kBlack));
    // One unit left is about 9 pixels, from 16 to 7. The half width of 4.5 no longer reaches the
    // old centre.
    EXPECT_TRUE(Near(Pixel(7, 16), {0, 255, 0, 255}));
}

TEST_F(ParticleDrawingTest, TurnedBillboardsStillFaceTheCamera) {
    ParticleSystem& system = Still({0, 0, 0}, Color::Red(), 1, 2.0f);
    system.main().startRotation = 45.0f;
    system.Clear();
    system.Emit(1);
    Frames(1);
    // A square of side 2 turned by 45 degrees: its corners reach 1.41 units up, its sides
    // only 1 unit across the diagonal.
    EXPECT_TRUE(Near(Pixel(16, 27), kRed)) << "a corner straight up";
    // In pixels the turned square reaches about 13 along each axis, and across and up together may
    // not exceed that. Here they add up to 18, while the point 11 straight up is still inside.
    EXPECT_TRUE(Near(Pixel(25, 25), kBlack)) << "no corner on the diagonal";
}

TEST_F(ParticleDrawingTest, MeshModeDrawsTheMeshForEachParticle) {
    ParticleSystem& system = Still({0, 0, 0}, Color::Red(), 1, 0.5f);
    // The test adds no renderer itself; it comes with the particle system.
    auto& renderer = *system.sceneObject().GetComponent<ParticleSystemRenderer>();
    renderer.setRenderMode(ParticleSystemRenderMode::Mesh);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), kBlack)) << "no mesh, nothing drawn";

    renderer.setMesh(Primitives::Create(PrimitiveType::Cube));
    Frames(1);
    EXPECT_TRUE(Near(Pixel(16, 16), kRed));
    // A cube scaled to 0.5 reaches a quarter of a unit from its centre, some 2 pixels, so 5 pixels
    // up is clear of it.
    EXPECT_TRUE(Near(Pixel(16, 21), kBlack)) << "half a unit cube, not a unit square";
}

TEST_F(ParticleDrawingTest, ASystemIsOneDrawCallHoweverManyParticles) {
    ParticleSystem& system = Still({0, 0, 0}, Color::Red(), 0);
    // A frame runs before the first reading so that work done once at the start is not counted.
    // The counter is a running total, hence the differences.
    Frames(1);
    auto before = RenderCounters::stats().drawCalls;
    Frames(1);
    EXPECT_EQ(RenderCounters::stats().drawCalls - before, 0u) << "nothing to draw";

    // The sphere spreads the particles out, so the single call covers 500 separate places.
    system.shape().enabled = true;
    system.shape().shapeType = ParticleSystemShapeType::Sphere;
    system.main().startSize = 0.05f;
    system.Emit(500);
    before = RenderCounters::stats().drawCalls;
    Frames(1);
    EXPECT_EQ(RenderCounters::stats().drawCalls - before, 1u);
}
