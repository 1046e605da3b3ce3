// The sample's square screen in the real client, from its packaged templates: injected touches
// drag the joystick and the hero walks with the camera behind it; taps pick figures and a tap
// on the skill button picks nothing but casts the skill, which bursts, shakes the camera,
// sounds from its place, ends on time and gives back the budget it took from the imps' auras.
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioTestKit.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/BoxCollider.h"
#include "host/platform/Input.h"
#include "host/render/Camera.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Texture2D.h"
#include "host/scene/Scenes.h"
#include "presentation/effects/EffectHurtMgr.h"
#include "presentation/effects/EffectMgr.h"
#include "support/ClientFixture.h"
#include "world/camera/CameraHelp.h"
#include "world/camera/ShakeCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace Orrin;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// The middle of the skill button, in screen pixels from the bottom left.
const Vector2 kSkill{kWidth - 115.0f, 175.0f};

std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SquareScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        for (const char* file :
             {"Lua/Sample/SquareScreen.lua", "Assets/ResourcesAB/World/Square.prefab",
              "Assets/ResourcesAB/Effect/Skill.prefab", "Assets/ResourcesAB/Effect/Aura.prefab",
              "Assets/ResourcesAB/Effect/Hit.prefab", "Assets/ResourcesAB/World/Imp.prefab",
              "Assets/ResourcesAB/Prefab/Camera/Projector.prefab", "SoundBanks/World.json",
              "SoundBanks/burst.wav"}) {
            AddFile(file, SampleFile(file));
        }
        // The sample's layers, without its Java side.
        AddFile("game.json", R"({"layers": {"8": "Characters", "9": "Ground", "10": "Player",
                                            "11": "Enemy", "12": "NPC", "13": "Decoration",
                                            "14": "MajorPlayer", "15": "Shadow"}})");
        Dorva::PlayOptions options;
        options.width = kWidth;
        options.height = kHeight;
        Boot(options);
        StartScripts();
        // As in the sample's tour, another screen's camera and event system are there first.
        Lua(R"(
            lobby = Orrin.SceneObject("Lobby Camera")
            lobby.tag = "MainCamera"
            lobby:AddComponent(Orrin.Camera)
            lobbyInput = Orrin.SceneObject("Lobby Input")
            lobbyInput:AddComponent(Orrin.EventSystems.EventSystem)
            lobbyInput:AddComponent(Orrin.EventSystems.StandaloneInputModule)
            screen = require('Sample.SquareScreen').Open()
        )");
        Frames(2);
        help = SceneObject::Find("Main Camera")->GetComponent<Dorva::CameraHelp>();
        ASSERT_NE(help, nullptr);
    }

    Vector2 ScreenOf(const char* name, float height = 1) {
        Vector3 p = Camera::main()->WorldToScreenPoint(
            SceneObject::Find(name)->transform().position() + Vector3{0, height, 0});
        return {p.x, p.y};
    }
    Vector3 At(const char* name) { return SceneObject::Find(name)->transform().position(); }
    /// Where a name bar shows, in screen pixels.
    Vector2 BarAt(const char* label) {
        SceneObject* bar = SceneObject::Find(std::string("Bar ") + label);
        if (bar == nullptr) {
            ADD_FAILURE() << "no bar " << label;
            return {};
        }
        Vector3 p = bar->transform().position();
        return {p.x, p.y};
    }
    bool Active(const std::string& expression) {
        return Eval(expression + ".activeSelf") == "true";
    }
    Testing::Loudness Listen(int frames) {
        AudioMixer::Current().TakeSamples();
        Frames(frames);
        return Testing::Measure(AudioMixer::Current().TakeSamples());
    }

    /// The picture, saved beside the test for a look.
    static void Save(const Shared<Texture2D>& shot, const char* file) {
        std::vector<std::uint8_t> png = shot->EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    static void Save(const char* file) { Save(ScreenCapture::CaptureScreenshotAsTexture(), file); }

    Dorva::CameraHelp* help = nullptr;
};

TEST_F(SquareScreenTest, TouchesSteerTheHeroTheCameraFollowsAndTapsPick) {
    Vector3 start = At("Hero");
    float heading = help->curAngle;
    // The bars sit over their figures.
    for (auto [figure, label, height] :
         {std::tuple{"Hero", "英雄 Hero", 2.4f}, {"Guard", "守卫 Guard", 2.6f}}) {
        EXPECT_LT(Vector2::Distance(BarAt(label), ScreenOf(figure, height)), 2.0f) << figure;
    }

    // Drag the joystick up and to the right for a second and a half.
    Input::PressTouch(0, {180, 170});
    Frames(1);
    for (int i = 1; i <= 45; ++i) {
        Input::MoveTouch(0, {180.0f + std::min(i, 10) * 9.0f, 170.0f + std::min(i, 10) * 6.0f});
        Frames(1);
    }
    Input::ReleaseTouch(0, {270, 230});
    Frames(1);
    Vector3 moved = At("Hero");
    EXPECT_GT(Vector3::Distance(moved, start), 3.0f);
    EXPECT_NE(help->curAngle, heading) << "the orbit eases round behind the hero";
    EXPECT_LT(Vector3::Distance(At("Main Camera"), moved), 12.0f) << "the camera follows";
    EXPECT_LT(Vector2::Distance(BarAt("英雄 Hero"), ScreenOf("Hero", 2.4f)), 2.0f)
        << "the hero's bar went with it";

    Frames(30);
    Tap(ScreenOf("Guard"));
    Tap(kSkill);  // the skill button
    Tap(ScreenOf("Crate"));
    EXPECT_EQ(Eval("table.concat(screen.picked, ',')"), "Guard,Crate");
    EXPECT_EQ(EvalInt("screen.casts"), 1) << "the button cast the skill";
}

TEST_F(SquareScreenTest, ASkillBurstsShakesSoundsFromItsPlaceAndEndsOnTime) {
    const std::string budget = "EffectMgr.GetInstance().m_curNumbers";
    EXPECT_EQ(EvalInt(budget), 90) << "three auras fill the budget";
    auto* shake = SceneObject::Find("Main Camera")->GetComponent<Dorva::ShakeCamera>();
    auto auraOff = [&] {
        int off = 0;
        for (int i = 1; i <= 3; ++i) {
            off += Active("screen.auras[" + std::to_string(i) + "]") ? 0 : 1;
        }
        return off;
    };

    // The hero turns to face the world's +X, the camera's right: the skill bursts there.
    SceneObject::Find("Hero")->transform().setRotation(Quaternion::Euler(0, 90, 0));
    Tap(kSkill);
    ASSERT_EQ(EvalInt("screen.casts"), 1);
    std::string skill = Eval("screen.skill.name");
    auto* sparks = SceneObject::Find(skill + "/lod1")->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    Frames(2);
    Save("square-skill.png");
    EXPECT_GT(sparks->particleCount(), 20);
    EXPECT_TRUE(shake->isShaking());
    // Before its first set-up the skill's count is not known: it is let in over the budget.
    EXPECT_EQ(EvalInt(budget), 150);
    EXPECT_EQ(auraOff(), 0);
    Testing::Loudness sound = Listen(4);
    EXPECT_GT(sound.both(), 0.02);
    EXPECT_GT(sound.right, 1.5 * sound.left) << "it sounds from the hero's right";

    // A second tap while it bursts does not cast again.
    Tap(kSkill);
    EXPECT_EQ(EvalInt("screen.casts"), 1);

    // One and a half seconds after the cast it is gone and its budget is back.
    Frames(30);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_TRUE(Active("screen.skill"));
    Frames(12);
    EXPECT_FALSE(Active("screen.skill"));
    EXPECT_EQ(EvalInt(budget), 90);
    EXPECT_LT(Listen(4).both(), 1e-3) << "its sound has ended";

    // Cast again, with its count known: the player's effect switches two auras off.
    Tap(kSkill);
    EXPECT_EQ(EvalInt("screen.casts"), 2);
    EXPECT_EQ(auraOff(), 2);
    EXPECT_EQ(EvalInt(budget), 90);
    Frames(50);
    EXPECT_EQ(EvalInt(budget), 30);

    Lua("screen.Close()");
    Frames(2);
    EXPECT_EQ(SceneObject::Find("Main Camera"), nullptr);
    EXPECT_EQ(SceneObject::Find("World Canvas"), nullptr);
    EXPECT_EQ(SceneObject::Find("Projector"), nullptr) << "the hero's shadow went too";
    // The effect settings are as a fresh manager has them, for the screens after this one.
    EXPECT_EQ(EvalInt("EffectMgr.GetInstance().m_curMaxNumbers"), 400);
    EXPECT_EQ(Dorva::EffectMgr::GetInstance().hurtMgr()->m_lifeTime, 0.0f);
    EXPECT_EQ(Eval("lobby.activeSelf and lobbyInput.activeSelf"), "true")
        << "what the screen displaced is back";
}

/// Every object of the loaded scenes.
int ObjectCount() {
    std::function<int(Transform&)> count = [&](Transform& t) {
        int n = 1;
        for (Transform* child : t.children()) {
            n += count(*child);
        }
        return n;
    };
    int total = 0;
    for (int i = 0; i < Scenes::sceneCount(); ++i) {
        for (Transform* root : Scenes::GetSceneAt(i).roots()) {
            total += count(*root);
        }
    }
    return total;
}

TEST_F(SquareScreenTest, AMinuteOfHitsOnFallingImpsKeepsTheCapsAndTheObjectCount) {
    Lua("screen.help:SetShow(false, false, false, false, false)");  // a quicker picture
    Lua("screen.StartBattle()");
    Dorva::EffectHurtMgr* hits = Dorva::EffectMgr::GetInstance().hurtMgr();
    ASSERT_NE(hits, nullptr);
    std::vector<int> counts;
    int mostPlayer = 0;
    int mostTotal = 0;
    int lateHits = 0;
    for (int second = 0; second < 60; ++second) {
        for (int frame = 0; frame < 30; frame += 5) {
            Frames(5);
            int player = Dorva::EffectHurtMgr::InUse(hits->m_playerPool);
            int total = Dorva::EffectHurtMgr::InUse(hits->m_totalPool);
            mostPlayer = std::max(mostPlayer, player);
            mostTotal = std::max(mostTotal, total);
            lateHits += second >= 50 ? player : 0;
        }
        counts.push_back(ObjectCount());
    }
    EXPECT_GE(EvalInt("screen.fallen"), 29);
    for (const char* imp : {"Imp1", "Imp2", "Imp3"}) {
        EXPECT_NE(SceneObject::Find(imp)->GetComponent<BoxCollider>(), nullptr)
            << imp << " came back with a collider, so that taps still find it";
    }
    EXPECT_LE(mostPlayer, 10);
    EXPECT_LE(mostTotal, 20);
    EXPECT_GT(lateHits, 0) << "hits still show after a minute of fallen imps";
    // The count goes up and down with the hits on, but after the first seconds never beyond
    // what it reached in them.
    int early = *std::max_element(counts.begin(), counts.begin() + 10);
    int late = *std::max_element(counts.begin() + 10, counts.end());
    EXPECT_LE(late, early) << ::testing::PrintToString(counts);
    Lua("screen.StopBattle()");
}

TEST_F(SquareScreenTest, ThePictureShowsTheSquareWithTheBloomOn) {
    Frames(10);
    Shared<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    Save(shot, "square-screen.png");
    // The skill button's red in its corner, the ground's grey in the middle below the hero.
    Color button = shot->GetPixel(int(kSkill.x), int(kSkill.y));
    EXPECT_GT(button.r, 0.6f);
    EXPECT_LT(button.g, 0.45f);
    Color ground = shot->GetPixel(kWidth / 2, kHeight / 4);
    EXPECT_GT(ground.r, 0.2f);

    // The hero's shadow: with it switched off, a patch of the ground is lighter and nothing is
    // darker.
    Lua("screen.help:SetProjectorShadow(false)");
    Frames(2);
    Shared<Texture2D> bare = ScreenCapture::CaptureScreenshotAsTexture();
    int shaded = 0;
    int darker = 0;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            float drop = bare->GetPixel(x, y).r - shot->GetPixel(x, y).r;
            shaded += drop > 0.08f ? 1 : 0;
            darker += drop < -0.08f ? 1 : 0;
        }
    }
    EXPECT_GT(shaded, 40) << "the shadow darkens the ground by the hero";
    EXPECT_LT(darker, shaded / 10);
}

}  // namespace
