/*
 * Runs the camera's image passes in twenty on/off combinations and checks on the rendered pixels
 * that the scene still shows, before and after the resolution changes. The fixture builds one
 * camera carrying the passes and a lit-up cube in front of it, and CameraHelp::SetShow switches
 * the passes for each combination. Each round starts from the same resolution, draws over a black
 * screen, changes the size and draws again. It then lets the chain settle and checks that further
 * frames create no GPU objects and hold no stray temporary textures.
 */
#include "host/object/Fields.h"
#include "host/render/Camera.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/RenderCounters.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/CopyFromRenderScreen.h"
#include "presentation/imageeffects/EdgeDetection.h"
#include "presentation/imageeffects/EffectFixture.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/VQFXAA.h"
#include "presentation/render/ResolutionManager.h"
#include "world/camera/CameraHelp.h"

namespace Dorva::Testing {
namespace {

using Orrin::RenderTexture;

class ChainCombinationsTest : public ImageFixture {
protected:
    // The resolution is set before the camera and its passes exist, and the object is activated
    // once all of them are attached, so they start together at 48 by 32.
    ChainCombinationsTest() {
        ResolutionManager::GetInstance()->setResolution(48, 32);
        auto* object = new Orrin::SceneObject("Main Camera");
        object->transform().setPosition({0, 0, -3});
        auto& lens = object->AddComponent<Orrin::Camera>();
        lens.setBackgroundColor(Orrin::Color(0.05f, 0.05f, 0.1f, 1));
        object->SetActive(false);
        screen = &object->AddComponent<RenderScreen>();
        object->AddComponent<CopyFromRenderScreen>();
        object->AddComponent<EdgeDetection>();
        object->AddComponent<VQFXAA>();
        object->AddComponent<MP_DOF>();
        object->AddComponent<BloomOptimized>();
        help = &object->AddComponent<CameraHelp>();
        object->SetActive(true);
        auto* quad = new Orrin::SceneObject("Figure");
        quad->AddComponent<Orrin::MeshFilter>().setSharedMesh(
            Orrin::Primitives::Create(Orrin::PrimitiveType::Cube));
        quad->transform().setLocalEulerAngles({30, 40, 0});
        auto& renderer = quad->AddComponent<Orrin::MeshRenderer>();
        auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
        material->setColor(Orrin::Color(0.9f, 0.5f, 0.2f, 1));
        renderer.setSharedMaterial(material);
        // Every pass starts once, so that each combination finds its shaders loaded.
        help->SetShow(true, true, true, true, true);
        Frames(2);
    }

    /// Frames drawn over a screen cleared to black first, so nothing earlier shows through.
    void FreshFrames(int count) {
        Orrin::Graphics::SetRenderTarget(nullptr);
        Orrin::Graphics::Clear(true, true, Orrin::Color(0, 0, 0, 1));
        Frames(count);
    }

    /// The brightest channel of the screen's middle row.
    int ScreenLight() {
        Orrin::Graphics::SetRenderTarget(nullptr);
        int w = Orrin::Graphics::targetWidth();
        int h = Orrin::Graphics::targetHeight();
        int most = 0;
        for (Orrin::Color32 c : Orrin::Graphics::ReadPixels(0, h / 2, w, 1)) {
            most = std::max({most, int(c.r), int(c.g), int(c.b)});
        }
        return most;
    }

    RenderScreen* screen;
    CameraHelp* help;
};

TEST_F(ChainCombinationsTest, EveryCombinationShowsTheSceneAcrossAResolutionChange) {
    // Edge, depth of field, bloom and anti-aliasing over the render screen, then bloom and
    // anti-aliasing straight on the camera's image.
    for (int mask = 0; mask < 20; ++mask) {
        bool depth = mask < 16;
        // Below 16 the mask's four bits are the passes themselves: 13 is edge, bloom and
        // anti-aliasing. From 16 on, the factor 4 leaves just the upper two bits: 18 gives 8,
        // anti-aliasing alone.
        int passes = depth ? mask : (mask - 16) * 4;
        // The fourth argument chooses the render screen; anti-aliasing, bit 8, comes last.
        help->SetShow((passes & 1) != 0, (passes & 2) != 0, (passes & 4) != 0, depth,
                      (passes & 8) != 0);
        ResolutionManager::GetInstance()->setResolution(48, 32);
        FreshFrames(2);
        // The background's brightest channel is 0.1, about 26 of 255, so a value above 100 has to
        // come from the cube.
        EXPECT_GT(ScreenLight(), 100) << "combination " << mask << " before the change";

        // Both sizes differ from 48 by 32, so each round has a real change: odd masks go to 40 by
        // 24, even ones to 24 by 24.
        ResolutionManager::GetInstance()->setResolution(mask % 2 ? 40 : 24, 24);
        // A single frame, because the first one after the change must already show the scene at
        // the new size.
        FreshFrames(1);
        if (depth) {
            EXPECT_EQ(screen->colorTexture->width(), mask % 2 ? 40 : 24);
        }
        EXPECT_GT(ScreenLight(), 100) << "combination " << mask << " after the change";

        // A steady frame makes no texture, nor anything else on the GPU.
        Frames(2);
        // Counted after two more frames, so that textures made for the new size are not held
        // against the steady frames that follow.
        auto made = Orrin::Graphics::stats().gpuObjectsCreated;
        Frames(3);
        EXPECT_EQ(Orrin::Graphics::stats().gpuObjectsCreated, made) << "combination " << mask;
        EXPECT_EQ(RenderTexture::temporariesInUse(), depth ? 2 : 0)
            << "only the render screen's two";
    }
}

}  // namespace

}  // namespace Dorva::Testing
