/*
 * Runs the screen effects one at a time over the fixture's 32 by 32 picture and compares pixels,
 * material values and counters. `Add` attaches an effect and lets a frame start it; `Run` then
 * calls `OnRenderImage` directly and reads the destination. One test walks a table of effects,
 * while others cover a missing shader, the wrapping of time, the life of the materials, the values
 * sent to shaders and the return of temporary textures.
 */
#include "EffectFixture.h"
#include "base/Error.h"
#include "host/assets/Resources.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/EffectResources.h"
#include "presentation/imageeffects/EffectTextures.h"
#include "presentation/imageeffects/MP_Anomaly.h"
#include "presentation/imageeffects/MP_Blizzard.h"
#include "presentation/imageeffects/MP_Blood.h"
#include "presentation/imageeffects/MP_Blur.h"
#include "presentation/imageeffects/MP_BrokenGlass.h"
#include "presentation/imageeffects/MP_DrawingPencil.h"
#include "presentation/imageeffects/MP_Dust.h"
#include "presentation/imageeffects/MP_Frost.h"
#include "presentation/imageeffects/MP_Glow.h"
#include "presentation/imageeffects/MP_GrayScale.h"
#include "presentation/imageeffects/MP_Lightning.h"
#include "presentation/imageeffects/MP_Rain.h"
#include "presentation/imageeffects/MP_Recorder.h"
#include "presentation/imageeffects/MP_Storm.h"
#include "presentation/imageeffects/MP_VerticalFog.h"
#include "presentation/imageeffects/MP_Vignetting.h"

#include <string>

namespace Dorva::Testing {
namespace {

class ScreenEffectsTest : public ImageFixture {
public:
    ScreenEffectsTest() {
        auto& lens = camera->AddComponent<Orrin::Camera>();
        lens.setEnabled(false);  // its placement only; these tests draw by hand
        Frames(1);
    }

    // Public, unlike the base fixture's helpers, because the table of cases below calls it from
    // outside the class.
    template <class T>
    T& Add() {
        auto& effect = camera->AddComponent<T>();
        Frames(1);  // its start loads the shader
        return effect;
    }

    // A run also moves the `TimeX` of a timed effect on by one frame step, so a test that needs a
    // certain time sets it right before the call.
    std::vector<Orrin::Color32> Run(ScreenEffect& effect) {
        effect.OnRenderImage(source.Get(), destination.Get());
        return Pixels(*destination);
    }
};

TEST_F(ScreenEffectsTest, EveryBuiltInShaderCompilesAndEveryTextureIsThere) {
    // Comes before the loads below, which look the built-in shaders and textures up by resource
    // path.
    EffectResources::Install();
    for (const char* path :
         {"Shader/MobileBloom", "Shader/VQFXAA", "Shader/MP_DOF", "Shader/MP_blur",
          "Shader/EdgeDetection", "Shader/MP_Anomaly", "Shader/MP_Blizzard",
          "Shader/MP_GaussianBlur", "Shader/MP_BrokenGlass", "Shader/MP_DrawingPencil",
          "Shader/MP_Dust", "Shader/MP_Frost", "Shader/MP_GrayScale", "Shader/MP_lightning",
          "Shader/MP_Rain", "Shader/MP_Storm", "Shader/MP_VerticalFog", "Shader/MP_Vignetting"}) {
        auto* shader = Orrin::Resources::Load<Orrin::Shader>(path);
        ASSERT_NE(shader, nullptr) << path;
        EXPECT_TRUE(shader->isSupported()) << path;
    }
    // These two are looked up by shader name instead of a resource path.
    for (const char* name : {"Hidden/MP_Blood", "Hidden/MP_Glow"}) {
        auto shader = Orrin::Shader::Find(name);
        ASSERT_TRUE(shader) << name;
        EXPECT_TRUE(shader->isSupported()) << name;
    }
    // The names come from the texture table itself, so an entry added there is checked without a
    // change here.
    for (std::string_view name : EffectTextures::Names()) {
        auto* texture = Orrin::Resources::Load<Orrin::Texture2D>(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_GT(texture->width(), 0) << name;
    }
}

// One row of the table. `add` creates the effect on the test's camera; `change` may be empty, and
// then the second half of the check is skipped.
struct Case {
    const char* name;
    std::function<ScreenEffect&(ScreenEffectsTest&)> add;
    std::function<void(ScreenEffect&)> change;  // another value of one parameter
};

// Builds a row for effect type T. T has to be written out at the call, since it cannot be deduced
// from a lambda passed as a `std::function`.
template <class T>
Case Of(const char* name, std::function<void(T&)> change) {
    Case c{
        name, [](ScreenEffectsTest& test) -> ScreenEffect& { return test.template Add<T>(); }, {}};
    // An empty function must stay empty. Wrapped in the lambda it would look set, and calling it
    // would throw `std::bad_function_call`. The cast holds because `add` in the same row creates a
    // T.
    if (change) {
        c.change = [change](ScreenEffect& e) { change(static_cast<T&>(e)); };
    }
    return c;
}

TEST_F(ScreenEffectsTest, EachEffectChangesTheImageAndAnswersItsValues) {
    std::vector<Case> cases = {
        Of<MP_Anomaly>("anomaly", [](MP_Anomaly& e) { e.Anomaly_Distortion = 3; }),
        Of<MP_Blizzard>("blizzard", [](MP_Blizzard& e) { e._Size = 0.3f; }),
        Of<MP_Blood>("blood", [](MP_Blood& e) { e.HoleSize = 0.1f; }),
        Of<MP_BrokenGlass>("glass", [](MP_BrokenGlass& e) { e.LightReflect = 0.0f; }),
        Of<MP_DrawingPencil>("pencil", nullptr),
        Of<MP_Dust>("dust", [](MP_Dust& e) { e.Color = Orrin::Color(0, 0.8f, 0, 1); }),
        Of<MP_Frost>("frost", [](MP_Frost& e) { e.FrostAmount = 0.1f; }),
        Of<MP_GrayScale>("grey", [](MP_GrayScale& e) { e._Fade = 0.3f; }),
        Of<MP_Lightning>("lightning", [](MP_Lightning& e) { e.Intensity = 1.5f; }),
        Of<MP_Rain>("rain", [](MP_Rain& e) { e.Intensity = 1.0f; }),
        Of<MP_Storm>("storm", [](MP_Storm& e) { e.LightningIntensity = 1.5f; }),
        Of<MP_Vignetting>("vignette", [](MP_Vignetting& e) { e.Intensity = 0.2f; }),
        Of<MP_Blur>("blur", [](MP_Blur& e) { e.blurRadius = 12; }),
        Of<MP_Glow>("glow", [](MP_Glow& e) { e.Intensity = 3; }),
        Of<MP_VerticalFog>("fog", [](MP_VerticalFog& e) { e.fogColor = Orrin::Color(1, 0, 0, 1); }),
    };
    auto original = Pixels(*source);
    for (const Case& c : cases) {
        ScreenEffect& effect = c.add(*this);
        effect.TimeX = 0.56f;  // lightning flashes then
        auto first = Run(effect);
        // `Difference` is the largest gap in a colour channel at any pixel, so one clearly changed
        // pixel is enough to pass 12 of 255.
        EXPECT_GT(Difference(first, original), 12) << c.name << " leaves the image as it was";
        if (c.change) {
            c.change(effect);
            // The first run may have moved the time on. Setting it back leaves the changed value
            // as the difference between the two runs, not a later moment of the animation.
            effect.TimeX = 0.56f;
            auto second = Run(effect);
            EXPECT_GT(Difference(first, second), 12) << c.name << " ignores its value";
        }
        // Takes the effect off the camera before the next row adds its own; `effect` dangles from
        // here on.
        Orrin::Object::DestroyImmediate(&effect);
    }
    EXPECT_EQ(Orrin::RenderTexture::temporariesInUse(), 0);
}

TEST_F(ScreenEffectsTest, AMissingShaderPassesTheImageThrough) {
    // `Add` is not used, because it runs the frame that loads the shader, and the file name has to
    // be changed before that. The logged path shows the folder put in front and the extension
    // dropped.
    auto& glass = camera->AddComponent<MP_BrokenGlass>();
    glass.ShaderFileName = "Nowhere.shader";
    ExpectLogged("Shader/Nowhere");
    Frames(1);
    EXPECT_EQ(Difference(Run(glass), Pixels(*source)), 0);
}

TEST_F(ScreenEffectsTest, TimeCountersWrapToExactlyZero) {
    auto& rain = Add<MP_Rain>();
    auto& blood = Add<MP_Blood>();
    const float dt = 1.0f / 30.0f;
    rain.TimeX = 1.0f;
    Run(rain);
    EXPECT_FLOAT_EQ(rain.TimeX, 1.0f + dt);
    // Half a step below the limit, the next step reaches 100 + dt / 2. The counter then restarts
    // at exactly 0 and does not carry the remainder of dt / 2 over.
    rain.TimeX = 100.0f - dt / 2;
    Run(rain);
    EXPECT_EQ(rain.TimeX, 0.0f);
    // The material already holds the wrapped value, so the counter is advanced before it is sent
    // to the shader.
    EXPECT_EQ(rain.material()->GetFloat("_TimeX"), 0.0f);
    // The blood's limit is 200: at 150, past the rain's limit, it still counts on.
    blood.TimeX = 150.0f;
    Run(blood);
    EXPECT_FLOAT_EQ(blood.TimeX, 150.0f + dt);
    blood.TimeX = 200.0f - dt / 2;
    Run(blood);
    EXPECT_EQ(blood.TimeX, 0.0f);
}

TEST_F(ScreenEffectsTest, DisablingDestroysTheMaterialAndEnablingMakesANewOne) {
    auto& grey = Add<MP_GrayScale>();
    Run(grey);
    // The reference does not keep the material alive; it turns false once the material is
    // destroyed, which the checks below rely on.
    Orrin::Ref<Orrin::Material> first(grey.material());
    ASSERT_TRUE(first);
    grey.setEnabled(false);
    EXPECT_FALSE(first);
    grey.setEnabled(true);
    Run(grey);
    EXPECT_NE(grey.material(), nullptr);

    auto& fog = Add<MP_VerticalFog>();
    Run(fog);
    Orrin::Ref<Orrin::Material> kept(fog.material());
    fog.setEnabled(false);
    EXPECT_TRUE(kept) << "the fog keeps its material while it lives";
}

TEST_F(ScreenEffectsTest, ValuesReachTheShaderAsTheEffectsDefineThem) {
    auto& vignette = Add<MP_Vignetting>();
    // The value sent is intensity / (1 - intensity): 0.5 / 0.5 = 1 and 0.7 / 0.3 = 2.3333.
    for (auto [intensity, sent] : {std::pair{0.0f, 0.0f}, {0.5f, 1.0f}, {0.7f, 2.3333333f}}) {
        vignette.Intensity = intensity;
        Run(vignette);
        EXPECT_NEAR(vignette.material()->GetFloat("_Intensity"), sent, 1e-5) << intensity;
    }

    auto& dust = Add<MP_Dust>();
    for (auto [time, opacity] : {std::pair{0.0, 0.0f}, {6.25, 1.0f}, {12.5, 0.0f}}) {
        // `Frames(1)` adds 1/30 s, so the clock starts that much early and the effect sees the
        // listed time. The opacity goes from 0 to 1 at 6.25 s and is back at 0 at 12.5 s.
        m_times.time = time - 1.0 / 30.0;
        Frames(1);
        Run(dust);
        EXPECT_NEAR(dust.dustOpacity, opacity, 1e-4) << time;
    }
}

TEST_F(ScreenEffectsTest, GlowWorksAtAReducedSizeAndRefusesAZeroScale) {
    auto& glow = Add<MP_Glow>();
    // A scale of 1 uses pass 0 alone, while 4 goes through the chain at reduced size; the two
    // pictures must differ visibly.
    glow.DownSizeScale = 1;
    auto full = Run(glow);
    glow.DownSizeScale = 4;
    auto reduced = Run(glow);
    EXPECT_GT(Difference(full, reduced), 12) << "the chain differs from pass 0 alone";
    EXPECT_EQ(Orrin::RenderTexture::temporariesInUse(), 0);
    glow.DownSizeScale = 0;
    EXPECT_THROW(Run(glow), Orrin::Error);
    // The count is still zero after the exception, so a refused run leaves no temporary texture
    // taken.
    EXPECT_EQ(Orrin::RenderTexture::temporariesInUse(), 0);
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

TEST_F(ScreenEffectsTest, RecordedFramesAreNamedWithAtLeastFourDigits) {
    // No frame runs here, so the test covers the naming alone. Four digits are a minimum: 42 is
    // padded to 0042, and 12345 keeps its five digits.
    auto& recorder = camera->AddComponent<MP_Recorder>();
    EXPECT_EQ(recorder.FramePath(42), "video_capture/image_0042.png");
    EXPECT_EQ(recorder.FramePath(12345), "video_capture/image_12345.png");
}

}  // namespace
}  // namespace Dorva::Testing
