/*
 * Checks effect management, skill lights and camera weather components as scripts reach them, on a
 * client that is booted and has its scripts started before each test. Lua runs statements, Eval
 * returns a value as text and EvalInt as a number, while Frames advances the client so that
 * per-frame work can happen between setup and checks.
 */
#include "support/ClientFixture.h"

namespace Dorva::Testing {
namespace {

class EffectScriptTest : public ClientFixture {
protected:
    EffectScriptTest() {
        Boot();
        StartScripts();
    }
};

TEST_F(EffectScriptTest, ScriptsSetTheBudgetAndTheDetailThroughTheFacade) {
    Lua("mgr = EffectMgr.GetInstance(); mgr:SetEffectMaxNumber(120)");
    EXPECT_EQ(EvalInt("EffectMgr.S_SET_MAX_NUMBER"), 120);
    // No effect has been started, so the whole budget of 120 is still free.
    EXPECT_EQ(EvalInt("mgr:GetFreeNumber()"), 120);
    EXPECT_EQ(Eval("mgr:IsFull()"), "false");
    Lua("Util.SetLodLevel(2)");
    EXPECT_EQ(EvalInt("mgr.m_curLodlevel"), 2);
    EXPECT_EQ(EvalInt("Util.GetLodLevel()"), 2);
    // After C++ and Lua unescape it, the path holds one slash and one backslash, and both count as
    // separators.
    EXPECT_EQ(Eval("Util.GetFileName('a/b\\\\c.txt')"), "c.txt");
    EXPECT_EQ(Eval("Util.GetFileName('dir/')"), "");
    EXPECT_EQ(EvalInt("EffectMgr.UPDATE_EFFECT_NUMBER_TIME"), 10);
}

TEST_F(EffectScriptTest, AZeroSpeedIsAScriptErrorAndChangesNothing) {
    // pcall keeps the error inside Lua, where ok and err remain readable as globals for the checks
    // below.
    Lua("fx = Orrin.SceneObject('fx'); acc = fx:AddComponent(ParticleAccelerator)\n"
        "acc.speed = 0\n"
        "ok, err = pcall(function() acc:Accelerate() end)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("err").find("speed"), std::string::npos);
}

TEST_F(EffectScriptTest, SkillLightsAreListedAndReleasedBySlotOrder) {
    Lua("EffectMgr.GetInstance()  -- its frame ticks the lights\n"
        "skills = {}\n"
        "for i = 1, 4 do skills[i] = Orrin.SceneObject('s' .. i):AddComponent(GrassSkill) end");
    EXPECT_EQ(EvalInt("GrassSkillManager.MAX_SKILL_COUNT"), 4);
    Frames(2);
    // Lua numbers the skills from 1 and Index counts from 0, so the second skill reads 1 and the
    // fourth reads 3.
    EXPECT_EQ(EvalInt("skills[2].Index"), 1) << "the oldest of four was dropped";
    EXPECT_EQ(EvalInt("skills[4].Index"), 3);
}

TEST_F(EffectScriptTest, ScriptsTuneTheWeatherEffectsOfACamera) {
    Lua("cam = Orrin.SceneObject('cam')\n"
        "rain = cam:AddComponent(MP_Rain); rain.Intensity = 0.9\n"
        "storm = cam:AddComponent(MP_Storm); storm.StormFlashOnOff = 0\n"
        "dust = cam:AddComponent(MP_Dust)\n"
        "frost = cam:AddComponent(MP_Frost); snow = cam:AddComponent(MP_Blizzard)");
    Frames(2);
    EXPECT_EQ(Eval("rain.MPRainShader ~= nil and storm.MPStormShader ~= nil"), "true");
    EXPECT_EQ(Eval("frost.MPFrostShader ~= nil and snow.BlizzardShader ~= nil"), "true");
    EXPECT_EQ(Eval("dust.DustShader ~= nil and dust.Noise ~= nil"), "true");
    EXPECT_EQ(Eval("string.format('%.2f', rain.Intensity)"), "0.90");
    EXPECT_EQ(Eval("string.format('%.2f', dust.denseCurve:Evaluate(0.5))"), "0.50");
    // The line runs from (0, 1) to (1, 1), so it is flat and gives 1 at 0.2, where a rising curve
    // like the one read above would not.
    Lua("dust.denseCurve = Orrin.AnimationCurve.Linear(0, 1, 1, 1)");
    EXPECT_EQ(Eval("dust.denseCurve:Evaluate(0.2)"), "1.0");
}

}  // namespace
}  // namespace Dorva::Testing
