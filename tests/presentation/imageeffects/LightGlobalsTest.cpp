/*
 * Checks what the light components publish as global shader values, by reading those globals back
 * after frames or direct calls. Grass skills share a few numbered slots that `GrassSkillManager`
 * hands out, so their tests go through `Ticks`, which runs a frame and then the manager's update.
 * The weapon light and the camera lights publish by themselves, and their tests cover clamping,
 * derived components, and what is left behind when a component is disabled.
 */
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/GetCamToWorldMatrix.h"
#include "presentation/imageeffects/GrassSkill.h"
#include "presentation/imageeffects/GrassSkillManager.h"
#include "presentation/imageeffects/LightSlots.h"
#include "presentation/imageeffects/SetWeaponLight.h"
#include "presentation/imageeffects/UIGetCamToWorldMatrix.h"
#include "support/HostFixture.h"

#include <cmath>

namespace Dorva {
namespace {

using Orrin::SceneObject;
using Orrin::Shader;

class LightGlobalsTest : public Orrin::Testing::HostFixture {
protected:
    static GrassSkill& Skill(const std::string& name) {
        return (new SceneObject(name))->AddComponent<GrassSkill>();
    }
    static float Range(int slot) {
        return Shader::GetGlobalFloat("_SkillRange" + std::to_string(slot));
    }
    /// Ticks the scheduler `count` times at frames of 0.1 s.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame comes before the scheduler's update, so the globals read after a tick
            // reflect the time that tick has added. Ten ticks make one second.
            Frames(1, 0.1);
            GrassSkillManager::UpdateBallForGrass();
        }
    }
};

TEST_F(LightGlobalsTest, ASkillLightRunsItsEnvelopeInItsSlot) {
    GrassSkill& skill = Skill("skill");
    skill.Range = 4;
    struct Step {
        int ticks;
        float range;
    };
    // Dark for 1 s, up over 0.5 s, held, down over the last 0.5 s of its 5 s.
    for (Step s : {Step{5, -1}, Step{6, 0.8f}, Step{4, 4.0f}, Step{40, 4.0f}, Step{2, 2.4f}}) {
        Ticks(s.ticks);
        if (s.range >= 0) {
            EXPECT_NEAR(Range(1), s.range, 1e-3) << "at " << skill.curTime;
        }
    }
    // Ten more ticks reach 6.7 s, past the end at 6 s, so the skill has left the list and its slot
    // has been reset.
    Ticks(10);
    EXPECT_EQ(GrassSkillManager::count(), 0) << "spent skills leave";
    EXPECT_EQ(Range(1), 0.0f) << "their slot goes neutral";
    EXPECT_EQ(Shader::GetGlobalVector("_SkillPos1").x, LightSlots::kFar);
}

TEST_F(LightGlobalsTest, AFourthSkillDropsTheOldestAndSlotsFollowAge) {
    // The manager is reached through static calls, not through an object of this test, so the list
    // is emptied first to make the count below depend on these four skills alone.
    GrassSkillManager::Clear();
    GrassSkill& a = Skill("a");
    GrassSkill& b = Skill("b");
    GrassSkill& c = Skill("c");
    GrassSkill& d = Skill("d");
    Ticks(1);
    EXPECT_EQ(GrassSkillManager::count(), 3);
    EXPECT_EQ(b.Index, 1);
    EXPECT_EQ(c.Index, 2);
    EXPECT_EQ(d.Index, 3);
    // Slots are numbered from 1, and index 0 means that the skill holds none.
    EXPECT_EQ(a.Index, 0) << "dropped, it lights nothing";
    // Removing the oldest moves the others up one slot at the next tick. Slot 3 is then vacant and
    // must turn black, or the light of `d` would show in two slots.
    b.setEnabled(false);
    Ticks(1);
    EXPECT_EQ(c.Index, 1);
    EXPECT_EQ(d.Index, 2);
    EXPECT_EQ(Shader::GetGlobalColor("_PointLightColor3"), Orrin::Color(0, 0, 0, 1));
}

TEST_F(LightGlobalsTest, SlotCountKeywordsAndTheWeaponLight) {
    GrassSkillManager::SetMaxCount(0);
    EXPECT_TRUE(Shader::IsKeywordEnabled("_SkillCount0"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("_WEAPONLIGHT0"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("_SkillCount1"));
    // The loop covers counts 0 to 3. A count of 5 matches none of them, so the keywords of the
    // earlier count must have been switched off and no other pair switched on.
    GrassSkillManager::SetMaxCount(5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shader::IsKeywordEnabled("_SkillCount" + std::to_string(i)));
        EXPECT_FALSE(Shader::IsKeywordEnabled("_WEAPONLIGHT" + std::to_string(i)));
    }

    auto* sword = new SceneObject("sword");
    sword->transform().setPosition({1, 2, 3});
    auto& light = sword->AddComponent<SetWeaponLight>();
    // The second argument is the radius. Zero gives a reciprocal of 0 instead of a division by
    // zero, and 2 gives 1 / 2 = 0.5.
    light.SetData(0.8f, 0, 1, 0, 0, 1);
    EXPECT_EQ(light.reciprocalPointLightRadius, 0.0f);
    light.SetData(0.8f, 2, 1, 0, 0, 1);
    EXPECT_EQ(light.reciprocalPointLightRadius, 0.5f);
    light.pointLightBrightness = -1;
    Frames(1);
    EXPECT_EQ(Shader::GetGlobalFloat("_PointLightBrightness0"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_WeaponPosWorld0"), glm::vec4(1, 2, 3, 0));
    // No frame runs from here to the end, so the last check shows that enabling publishes the
    // brightness at once. The field keeps its 0.6 while the component is disabled.
    light.pointLightBrightness = 0.6f;
    light.setEnabled(false);
    EXPECT_EQ(Shader::GetGlobalFloat("_PointLightBrightness0"), 0.0f);
    light.setEnabled(true);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_PointLightBrightness0"), 0.6f);
}

TEST_F(LightGlobalsTest, CameraLightsClampCompleteAndTurnIntoTheWorld) {
    auto* eye = new SceneObject("eye");
    auto& camera = eye->AddComponent<Orrin::Camera>();
    camera.setEnabled(false);
    auto* holder = new SceneObject("lights");
    // The object stays inactive while its fields are filled in, so the component wakes with the
    // camera and colours already in place.
    holder->SetActive(false);
    auto& lights = holder->AddComponent<GetCamToWorldMatrix>();
    lights.SceneCam = Orrin::Ref<Orrin::Camera>(&camera);
    lights.RimColor = Orrin::Color(0.2f, 0.3f, 0.4f, 1);
    lights.LightDirection = {2, -3, 0.5f};
    lights.RimDirection = {0.6f, 0.0f, 7};
    holder->SetActive(true);
    Frames(1);
    // The light's x and y are held within 0.99 either way: 2 becomes 0.99 and -3 becomes -0.99,
    // while z passes through.
    EXPECT_EQ(Shader::GetGlobalVector("_MyLightDir"), glm::vec4(0.99f, -0.99f, 0.5f, 0));
    // The given z of 7 is replaced by the one that completes a unit vector: sqrt(1 - 0.36 - 0) =
    // 0.8.
    EXPECT_NEAR(lights.RimDirection.z, 0.8f, 1e-6);
    // The camera looks along +Z with the world's axes: rim x and y keep their sign, z flips.
    glm::vec4 rim = Shader::GetGlobalVector("_RimDirection");
    EXPECT_NEAR(rim.x, 0.6f, 1e-5);
    EXPECT_NEAR(rim.y, 0.0f, 1e-5);
    EXPECT_NEAR(std::abs(rim.z), 0.8f, 1e-5);
    lights.RimDirection = {1, 1, 0};
    Frames(1);
    // With x and y both 1 their squares already exceed 1, the root has no real value, and z
    // becomes NaN. This pins that behaviour.
    EXPECT_TRUE(std::isnan(lights.RimDirection.z));

    auto* second = new SceneObject("second");
    auto& other = second->AddComponent<GetCamToWorldMatrix>();
    other.SceneCam = Orrin::Ref<Orrin::Camera>(&camera);
    other.RimColor = Orrin::Color(1, 0, 0, 1);
    Frames(1);
    EXPECT_EQ(Shader::GetGlobalColor("_RimColor"), Orrin::Color(1, 0, 0, 1));
    // The colour is read without another frame, so the restoring happens as part of disabling.
    other.setEnabled(false);
    EXPECT_EQ(Shader::GetGlobalColor("_RimColor"), Orrin::Color(0.2f, 0.3f, 0.4f, 1))
        << "the first colour of the run comes back";

    auto& ui = (new SceneObject("ui"))->AddComponent<UIGetCamToWorldMatrix>();
    ui.UICam = Orrin::Ref<Orrin::Camera>(&camera);
    ui.LightDirectionUI = {0, 0, 5};
    ui.Publish();
    // With x and y at zero a unit vector has a z of 1, whatever length was given.
    EXPECT_NEAR(ui.LightDirectionUI.z, 1.0f, 1e-6);
}

}  // namespace
}  // namespace Dorva

namespace Dorva {
namespace {

TEST_F(LightGlobalsTest, ASlotOutsideTheFourIsAnErrorNotAWrite) {
    GrassSkill& skill = Skill("skill");
    skill.delayTime = 0;
    skill.Index = 7;
    // `Ticks` is not used here, because the scheduler numbers skills by age and could replace the
    // 7 before `UpdateShader` sees it.
    Frames(1, 0.1);
    EXPECT_THROW(skill.UpdateShader(), Orrin::Error);
    GrassSkill::UpdateDefaultByIndex(9);  // nothing, quietly
}

}  // namespace
}  // namespace Dorva
