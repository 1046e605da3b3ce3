/*
 * Reads a particle effect from JSON text, instantiates it and checks that it plays as authored.
 * The text in kSpark goes through Template::Read to a template, Instantiate makes the copy, and
 * Frames moves time on so that the delay, the burst and the curves can be checked on live
 * particles. A second test spoils one value of the same text and expects the error to name the
 * field.
 */
#include "support/HostFixture.h"

#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/particles/ParticleTypes.h"
#include "host/particles/Particles.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Template.h"

using namespace Orrin;

namespace {

// The numbers can be worked out by hand: with a rate of 0 the particles come from the one burst of
// 12, well under the limit of 40. Size and alpha both run from 1 to 0 over a lifetime, so one
// formula checks both.
constexpr const char* kSpark = R"({
  "name": "Spark",
  "components": [
    {"type": "Orrin.ParticleSystem", "useAutoRandomSeed": false, "randomSeed": 9,
     "main": {"duration": 2, "loop": false, "startDelay": {"mode": 3, "constantMin": 0.5,
              "constantMax": 0.5},
              "startLifetime": {"mode": 1, "curveMultiplier": 2,
                                "curveMax": {"keys": [[0, 1, 0, 0], [1, 0.5, 0, 0]]}},
              "startColor": {"mode": 0, "colorMax": [1, 0, 0, 1]}, "maxParticles": 40},
     "emission": {"rateOverTime": {"constantMax": 0},
                  "bursts": [{"time": 0, "count": {"constantMax": 12}}]},
     "shape": {"shapeType": 0, "radius": 0.25},
     "sizeOverLifetime": {"enabled": true,
                          "size": {"mode": 1, "curveMax": {"keys": [[0, 1, 0, 0], [1, 0, 0, 0]]}}},
     "colorOverLifetime": {"enabled": true, "color": {"mode": 1, "gradientMax": {
        "colorKeys": [{"color": [1, 1, 1, 1], "time": 0}],
        "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}}},
    {"type": "Orrin.ParticleSystemRenderer", "renderMode": 4}
  ]
})";

class ParticleTemplateTest : public Testing::HostFixture {
protected:
    // The component types have to be registered before a test reads kSpark, which names them by
    // their type strings.
    ParticleTemplateTest() {
        RegisterSceneTypes();
        RegisterParticleTypes();
        Particles::Install();
    }
};

}  // namespace

TEST_F(ParticleTemplateTest, ACopyOfAnAuthoredSystemPlaysByItsFieldsAndCurves) {
    Shared<Template> spark = Template::Read(kSpark, "fx/spark.json");
    SceneObject& copy = spark->Instantiate();
    auto* system = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    std::vector<ParticleSystemRenderer*> renderers;
    copy.GetComponentsInChildren(renderers);
    ASSERT_EQ(renderers.size(), 1u) << "the authored renderer, no second one";
    EXPECT_EQ(renderers[0]->renderMode(), ParticleSystemRenderMode::Mesh);

    EXPECT_TRUE(system->isPlaying());
    // Ten frames must end within the 0.5 s delay and sixteen beyond it, so these counts depend on
    // the fixture's frame length.
    Frames(10);
    EXPECT_EQ(system->particleCount(), 0) << "the half-second delay";
    Frames(6);
    ASSERT_EQ(system->particleCount(), 12);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_FLOAT_EQ(p.startLifetime, 2.0f) << "the curve at the cycle's start, doubled";
        // The sphere's radius of 0.25, a rounding margin, and 0.5 of travel: 0.1 s at a speed of
        // 5.
        EXPECT_LE(p.position.magnitude(), 0.25f + 1e-4f + 5.0f * 0.1f);
        Color now = p.GetCurrentColor(*system);
        // The share of life already spent. With 1.5 s left of 2 s it is 0.25, so alpha and size
        // should both be 0.75.
        float life = 1 - p.remainingLifetime / p.startLifetime;
        EXPECT_NEAR(now.r, 1.0f, 1e-5f);
        EXPECT_NEAR(now.g, 0.0f, 1e-5f);
        EXPECT_NEAR(now.a, 1 - life, 1e-4f);
        EXPECT_NEAR(p.GetCurrentSize(*system), 1 - life, 1e-4f);
    }
}

TEST_F(ParticleTemplateTest, AMistakeNamesItsField) {
    std::string text = kSpark;
    // 18 is the length of the text being replaced. If kSpark's spacing changes, find gives npos
    // and replace throws, so the test cannot pass on unspoiled text.
    text.replace(text.find("\"maxParticles\": 40"), 18, "\"maxParticles\": \"many\"");
    try {
        Template::Read(text, "fx/spark.json");
        FAIL() << "read a word as a count";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("main.maxParticles"), std::string::npos)
            << error.what();
    }
}
