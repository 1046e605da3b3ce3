#include "EffectFixture.h"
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
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/VQFXAA.h"
#include "presentation/render/ResolutionManager.h"

namespace Dorva::Testing {
namespace {

using Orrin::RenderTexture;

/// Wires the chain as the camera controller does: the passes in the order edge, anti-aliasing,
/// depth of field, bloom; the first one switched on reads the render screen, else the copy
/// pass does. Told by the render screen around a rebuild.
struct ChainWiring final : Orrin::Component, RenderScreenUser {
    ORRIN_OBJECT(ChainWiring, Orrin::Component)
public:
    RenderScreen* screen = nullptr;
    EdgeDetection* edge = nullptr;
    VQFXAA* fxaa = nullptr;
    MP_DOF* dof = nullptr;
    BloomOptimized* bloom = nullptr;
    CopyFromRenderScreen* copy = nullptr;
    bool flags[4] = {};

    void SetShow(bool showEdge, bool showAnti, bool showDof, bool showBloom) {
        flags[0] = showEdge;
        flags[1] = showAnti;
        flags[2] = showDof;
        flags[3] = showBloom;
        screen->setEnabled(true);
        screen->CreatRenderTexture();
        Apply();
    }
    void Apply() {
        Orrin::Ref<RenderTexture> texture(screen->colorTexture.Get());
        bool given = false;
        auto pass = [&](PostEffect& effect, Orrin::Ref<RenderTexture>& slot, bool on) {
            effect.setEnabled(on);
            slot = on && !given ? texture : Orrin::Ref<RenderTexture>();
            given = given || on;
        };
        pass(*edge, edge->renderScreenTexture, flags[0]);
        pass(*fxaa, fxaa->renderScreenTexture, flags[1]);
        pass(*dof, dof->renderScreenTexture, flags[2]);
        pass(*bloom, bloom->renderScreenTexture, flags[3]);
        copy->setEnabled(!given);
        copy->renderScreenTexture = given ? Orrin::Ref<RenderTexture>() : texture;
    }
    void clearRenderTexture() override {
        for (auto* slot :
             {&edge->renderScreenTexture, &fxaa->renderScreenTexture, &dof->renderScreenTexture,
              &bloom->renderScreenTexture, &copy->renderScreenTexture}) {
            *slot = {};
        }
    }
    void ReserEffect() override { Apply(); }
};

class ChainCombinationsTest : public ImageFixture {
protected:
    ChainCombinationsTest() {
        ResolutionManager::GetInstance()->setResolution(48, 32);
        auto* object = new Orrin::SceneObject("Main Camera");
        object->transform().setPosition({0, 0, -3});
        auto& lens = object->AddComponent<Orrin::Camera>();
        lens.setBackgroundColor(Orrin::Color(0.05f, 0.05f, 0.1f, 1));
        wiring = &object->AddComponent<ChainWiring>();
        wiring->screen = &object->AddComponent<RenderScreen>();
        wiring->copy = &object->AddComponent<CopyFromRenderScreen>();
        wiring->edge = &object->AddComponent<EdgeDetection>();
        wiring->fxaa = &object->AddComponent<VQFXAA>();
        wiring->dof = &object->AddComponent<MP_DOF>();
        wiring->bloom = &object->AddComponent<BloomOptimized>();
        auto* quad = new Orrin::SceneObject("Figure");
        quad->AddComponent<Orrin::MeshFilter>().setSharedMesh(
            Orrin::Primitives::Create(Orrin::PrimitiveType::Cube));
        quad->transform().setLocalEulerAngles({30, 40, 0});
        auto& renderer = quad->AddComponent<Orrin::MeshRenderer>();
        auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
        material->setColor(Orrin::Color(0.9f, 0.5f, 0.2f, 1));
        renderer.setSharedMaterial(material);
        // Every pass starts once, so that each combination finds its shaders loaded.
        wiring->SetShow(true, true, true, true);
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

    ChainWiring* wiring;
};

TEST_F(ChainCombinationsTest, EveryCombinationShowsTheSceneAcrossAResolutionChange) {
    for (int mask = 0; mask < 16; ++mask) {
        wiring->SetShow(mask & 1, mask & 2, mask & 4, mask & 8);
        ResolutionManager::GetInstance()->setResolution(48, 32);
        FreshFrames(2);
        EXPECT_GT(ScreenLight(), 100) << "combination " << mask << " before the change";

        ResolutionManager::GetInstance()->setResolution(mask % 2 ? 40 : 24, 24);
        FreshFrames(1);
        EXPECT_EQ(wiring->screen->colorTexture->width(), mask % 2 ? 40 : 24);
        EXPECT_GT(ScreenLight(), 100) << "combination " << mask << " after the change";

        // A steady frame makes no texture, nor anything else on the GPU.
        Frames(2);
        auto made = Orrin::Graphics::stats().gpuObjectsCreated;
        Frames(3);
        EXPECT_EQ(Orrin::Graphics::stats().gpuObjectsCreated, made) << "combination " << mask;
        EXPECT_EQ(RenderTexture::temporariesInUse(), 2) << "only the render screen's two";
    }
}

}  // namespace

ORRIN_DEFINE_TYPE(ChainWiring, "Test.ChainWiring")

}  // namespace Dorva::Testing
