/*
 * Applies image effects to a painted source picture and compares the resulting pixels, then drives
 * RenderScreen, which supplies colour and depth textures to such effects. A frame usually runs
 * between adding an effect and applying it, so that its start has happened. An effect that is
 * given a render screen texture reads that instead of its source. Most pixel checks allow a
 * margin, and several tests end by checking that no temporary texture is still in use.
 */
#include "EffectFixture.h"
#include "host/object/Fields.h"
#include "host/render/Camera.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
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

using Orrin::Color32;
using Orrin::RenderTexture;

class ChainTest : public ImageFixture {
protected:
    // Pixels lie row by row. There is no range check of its own, so x and y must stay within 0 and
    // kSize - 1.
    static Color32 At(const std::vector<Color32>& image, int x, int y) {
        return image[static_cast<std::size_t>(y * kSize + x)];
    }
};

TEST_F(ChainTest, BloomStartsAtItsFirstEnablingAndSpreadsBrightParts) {
    auto& bloom = camera->AddComponent<BloomOptimized>();
    Frames(1);
    EXPECT_FALSE(bloom.enabled());
    EXPECT_FALSE(bloom.fastBloomShader) << "its start waits for the first enabling";
    bloom.setEnabled(true);
    Frames(1);
    ASSERT_TRUE(bloom.fastBloomShader);

    auto original = Pixels(*source);
    bloom.blurIterations = 0;
    auto unblurred = Apply(bloom);
    bloom.blurIterations = 2;
    auto blurred = Apply(bloom);
    bloom.blurType = BloomOptimized::BlurType::Sgx;
    auto wide = Apply(bloom);
    // Next to the bright square the image brightens.
    EXPECT_GT(At(blurred, 18, 12).r, At(original, 18, 12).r + 10);
    EXPECT_GT(Difference(unblurred, blurred), 5);
    EXPECT_GT(Difference(blurred, wide), 3);
    bloom.intensity = 0;
    // One step of difference is allowed for rounding on the way through the textures.
    EXPECT_LE(Difference(Apply(bloom), original), 1) << "no strength, no glow";
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    // Taken before disabling: the Ref turns false only if the material itself is destroyed, not
    // merely because bloom let go of it.
    Orrin::Ref<Orrin::Material> material(bloom.fastBloomMaterial.TryGet());
    bloom.setEnabled(false);
    EXPECT_FALSE(material);
}

TEST_F(ChainTest, ASmallHighlightGlowsAlikeAnywhereInItsEighthBlock) {
    auto& bloom = camera->AddComponent<BloomOptimized>();
    bloom.setEnabled(true);
    Frames(1);
    // A threshold of 0 lets even faint light through, and without blur iterations an even glow
    // cannot be the result of repeated blurring.
    bloom.threshold = 0;
    bloom.blurIterations = 0;
    bloom.intensity = 1;
    bloom.moreBloom = 8;
    // The light a 2 x 2 highlight adds to the whole picture, the highlight at (x, y) of the
    // 8 x 8 block that starts at (8, 8).
    auto glow = [&](int x, int y) {
        Paint([&](int px, int py) {
            bool lit = px >= 8 + x && px < 10 + x && py >= 8 + y && py < 10 + y;
            return lit ? Orrin::Color(1, 1, 1, 1) : Orrin::Color(0, 0, 0, 1);
        });
        // Summed beside the highlight, which itself is already white.
        auto image = Apply(bloom);
        int sum = 0;
        for (int py = 0; py < kSize; ++py) {
            for (int px = 0; px < kSize; ++px) {
                bool lit = px >= 8 + x && px < 10 + x && py >= 8 + y && py < 10 + y;
                sum += lit ? 0 : At(image, px, py).r;
            }
        }
        return sum;
    };
    int centre = glow(3, 3);
    // Above 200, the tenth allowed below is a margin of at least 20, and an effect that adds no
    // glow cannot pass.
    EXPECT_GT(centre, 200);
    // Offsets up to 6 keep the 2 pixel highlight inside its block, which ends at pixel 15. The
    // reference at (3, 3) covers pixels 11 and 12, the exact middle.
    for (auto [x, y] : {std::pair{0, 0}, {6, 0}, {0, 6}, {6, 6}, {2, 5}}) {
        EXPECT_NEAR(glow(x, y), centre, centre / 10) << "highlight at " << x << ", " << y;
    }
}

TEST_F(ChainTest, EffectsFollowingTheRenderScreenIgnoreTheirSource) {
    auto screen = RenderTexture::Create(kSize, kSize, 0);
    Orrin::Graphics::SetRenderTarget(screen.Get());
    // Blurring or smoothing a flat blue leaves it blue, so another colour in the result would have
    // to come from the painted source.
    Orrin::Graphics::Clear(false, true, Orrin::Color(0, 0, 1, 1));
    auto& copy = camera->AddComponent<CopyFromRenderScreen>();
    auto& dof = camera->AddComponent<MP_DOF>();
    auto& fxaa = camera->AddComponent<VQFXAA>();
    auto& bloom = camera->AddComponent<BloomOptimized>();
    bloom.setEnabled(true);
    Frames(1);
    copy.renderScreenTexture = Orrin::Ref<RenderTexture>(screen.Get());
    dof.renderScreenTexture = copy.renderScreenTexture;
    fxaa.renderScreenTexture = copy.renderScreenTexture;
    bloom.renderScreenTexture = copy.renderScreenTexture;
    bloom.intensity = 0;
    for (Orrin::ImageEffect* effect :
         std::vector<Orrin::ImageEffect*>{&copy, &dof, &fxaa, &bloom}) {
        auto image = Apply(*effect);
        EXPECT_TRUE(At(image, 5, 5).b > 250 && At(image, 5, 5).r < 5)
            << dynamic_cast<Orrin::Object*>(effect)->name();
    }
}

TEST_F(ChainTest, DepthOfFieldMixesByItsStrength) {
    auto& dof = camera->AddComponent<MP_DOF>();
    Frames(1);
    auto original = Pixels(*source);
    // Strength 0 goes first, because the later strengths make the material that is expected to be
    // absent here.
    dof.blur = 0;
    EXPECT_EQ(Difference(Apply(dof), original), 0);
    EXPECT_FALSE(dof.m_DOFMaterial) << "an exact copy needs nothing made";
    dof.blur = 0.5f;
    auto half = Apply(dof);
    // This value and the infinite one below both fit blur / (1 - blur): 0.5 / 0.5 = 1, and 1 / 0
    // is infinite in floating point.
    EXPECT_FLOAT_EQ(dof.m_DOFMaterial->GetFloat("_Blur"), 1.0f);
    dof.blur = 1.0f;
    auto full = Apply(dof);
    EXPECT_TRUE(std::isinf(dof.m_DOFMaterial->GetFloat("_Blur")));
    // At the bright square's edge the blurred image is softer, and the half mix between.
    int sharpEdge = At(original, 20, 12).r - At(original, 19, 12).r;
    int fullEdge = At(full, 20, 12).r - At(full, 19, 12).r;
    int halfEdge = At(half, 20, 12).r - At(half, 19, 12).r;
    EXPECT_LT(fullEdge, halfEdge);
    EXPECT_LT(halfEdge, sharpEdge);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(ChainTest, AntiAliasingSoftensAHardEdgeAndKeepsFlatAreas) {
    // The diagonal gives a stair-step edge. The pixels (28, 3) and (3, 28) checked below lie far
    // from it, in the white and the black half.
    Paint([](int x, int y) { return x > y ? Orrin::Color(1, 1, 1, 1) : Orrin::Color(0, 0, 0, 1); });
    auto original = Pixels(*source);
    auto& fxaa = camera->AddComponent<VQFXAA>();
    Frames(1);
    auto smooth = Apply(fxaa);
    EXPECT_GT(Difference(smooth, original), 30) << "the stair-step edge is blended";
    EXPECT_EQ(At(smooth, 28, 3).r, 255) << "flat areas stay";
    EXPECT_EQ(At(smooth, 3, 28).r, 0);
    fxaa.SetQuality(true);
    auto low = Apply(fxaa);
    EXPECT_GT(Difference(low, smooth), 2) << "the low-quality variant answers";
    fxaa._FXAAConfig->FXAAMaterial = {};
    EXPECT_EQ(Difference(Apply(fxaa), original), 0) << "without its material, a copy";
}

TEST_F(ChainTest, QualityBeforeWakingReachesTheConfiguration) {
    // With the camera off, adding the component does not wake it. There is no configuration yet,
    // so the component itself has to remember the quality until it wakes.
    camera->SetActive(false);
    auto& fxaa = camera->AddComponent<VQFXAA>();
    fxaa.SetQuality(true);
    EXPECT_FALSE(fxaa._FXAAConfig);
    camera->SetActive(true);
    ASSERT_TRUE(fxaa._FXAAConfig);
    EXPECT_TRUE(fxaa._FXAAConfig->LowQuality);
}

class RenderScreenTest : public ImageFixture {
protected:
    // The manager gets its size before RenderScreen exists, so setting the same size later is no
    // change. The quad stays at the origin, three units from the camera and against black, which
    // gives the depth step that the edge test looks for.
    RenderScreenTest() {
        ResolutionManager::GetInstance()->setResolution(kSize, kSize);
        lens = &camera->AddComponent<Orrin::Camera>();
        lens->setBackgroundColor(Orrin::Color(0, 0, 0, 1));
        camera->transform().setPosition({0, 0, -3});
        auto* cube = new Orrin::SceneObject("Cube");
        cube->AddComponent<Orrin::MeshFilter>().setSharedMesh(
            Orrin::Primitives::Create(Orrin::PrimitiveType::Quad));
        auto& renderer = cube->AddComponent<Orrin::MeshRenderer>();
        auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
        material->setColor(Orrin::Color(0.2f, 0.6f, 0.2f, 1));
        renderer.setSharedMaterial(material);
        screen = &camera->AddComponent<RenderScreen>();
    }
    Orrin::Camera* lens;
    RenderScreen* screen;
};

// Sits on the camera as a user of the screen's textures and notes the calls it hears in their
// order.
struct Listener final : Orrin::Component, RenderScreenUser {
    ORRIN_OBJECT(Listener, Orrin::Component)
public:
    std::vector<std::string> heard;
    void clearRenderTexture() override { heard.push_back("clear"); }
    void ReserEffect() override { heard.push_back("reset"); }
};

TEST_F(RenderScreenTest, TexturesAreNamedByTheCountAndRebuiltOnResolutionChanges) {
    auto& listener = camera->AddComponent<Listener>();
    // Other tests may already have raised the count, so the texture names are compared with its
    // value at this point.
    int before = RenderScreen::count();
    screen->CreatRenderTexture();
    EXPECT_EQ(screen->colorTexture->name(), "colorTexture_" + std::to_string(before + 1));
    EXPECT_EQ(screen->depthTexture->name(), "depthTexture_" + std::to_string(before + 1));
    EXPECT_EQ(Orrin::Shader::GetGlobalTexture("_VQDepthTexture").TryGet(),
              screen->depthTexture.TryGet());

    ResolutionManager::GetInstance()->setResolution(kSize, kSize);
    EXPECT_TRUE(listener.heard.empty()) << "the same size changes nothing";
    screen->setEnabled(false);
    // The manager moves on to 16 while the screen keeps its old textures; the next callback the
    // screen hears makes it catch up.
    ResolutionManager::GetInstance()->setResolution(16, 16);
    EXPECT_TRUE(listener.heard.empty()) << "a disabled screen ignores changes";
    screen->setEnabled(true);
    // A callback with other numbers rebuilds at the manager's size.
    ResolutionManager::chanelCalllBack().Raise(999, 999);
    // One pair only, with clear first: the change made while disabled caused no extra rebuild,
    // which the name ending in before + 2 confirms.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"clear", "reset"}));
    EXPECT_EQ(screen->lastWidth, 16);
    EXPECT_EQ(screen->colorTexture->width(), 16);
    EXPECT_EQ(screen->colorTexture->name(), "colorTexture_" + std::to_string(before + 2));
    EXPECT_TRUE(lens->enabled());
    screen->Clear();
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(RenderScreenTest, EdgesFollowTheDepthOfTheRenderScreen) {
    screen->CreatRenderTexture();
    // The camera draws the quad into the screen's textures during this frame, so the copy into the
    // source has to come after it.
    Frames(1);
    Orrin::Graphics::Blit(screen->colorTexture.Get(), source.Get());
    auto& edges = camera->AddComponent<EdgeDetection>();
    edges.EdgeColor = Orrin::Color(1, 0, 0, 1);
    Frames(1);
    std::vector<std::vector<Color32>> byMode;
    for (auto mode : {EdgeDetection::EdgeDetectMode::TriangleDepthNormals,
                      EdgeDetection::EdgeDetectMode::SobelDepth3X,
                      EdgeDetection::EdgeDetectMode::SobelDepthThin,
                      EdgeDetection::EdgeDetectMode::SobelDepth9X}) {
        edges.mode = mode;
        byMode.push_back(Apply(edges));
    }
    // Counts pixels in the line colour only. The quad's green has little red and the background
    // none, so the plain picture gives 0.
    auto red = [](const std::vector<Color32>& image) {
        return std::count_if(image.begin(), image.end(),
                             [](Color32 c) { return c.r > 200 && c.g < 50; });
    };
    auto plain = Pixels(*source);
    EXPECT_EQ(red(plain), 0);
    for (std::size_t i = 0; i < byMode.size(); ++i) {
        EXPECT_GT(red(byMode[i]), 8) << "mode " << i << " draws the quad's outline";
        EXPECT_LT(red(byMode[i]), kSize * kSize / 3) << "mode " << i << " only its outline";
    }
    // Indices 1 and 2 are SobelDepth3X and SobelDepthThin, in the order of the loop above.
    EXPECT_NE(red(byMode[1]), red(byMode[2])) << "the thin mode draws thinner lines";
    edges.EdgeThreshold = 2.0f;
    EXPECT_EQ(red(Apply(edges)), 0) << "above every edge's strength nothing is drawn";
    // The threshold of 2 still holds, so no line may appear with edgesOnly at 1 either.
    edges.edgesOnly = 1.0f;
    EXPECT_EQ(red(Apply(edges)), 0);
}

}  // namespace

// Listener is declared in the unnamed namespace above; its name can be used from the enclosing
// namespace, but only within the same source file.
ORRIN_DEFINE_TYPE(Listener, "Test.Listener")

}  // namespace Dorva::Testing
