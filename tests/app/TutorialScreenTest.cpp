// The sample's tutorial screen in the real client: stray taps hint and then offer skipping, a
// tap through the hole presses the drifting stage button below it and starts the next step, and
// the last step ends the tutorial.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "support/ClientFixture.h"
#include "ui/widgets/guide/GuideMask.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class TutorialScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/TutorialScreen.lua", SampleFile("Lua/Sample/TutorialScreen.lua"));
        AddFile("Resources/UI/GuideMask.prefab", SampleFile("Resources/UI/GuideMask.prefab"));
        SetEntry(
            "ends = 0\n"
            "tutorial = require('Sample.TutorialScreen').Open(function() ends = ends + 1 end)");
        Boot();
        StartScripts();
        Frames(2);
    }

    // The centre of a control on the overlay canvas, whose world space is the screen.
    static Orrin::Vector2 Centre(const char* name) {
        Orrin::Vector3 p = Orrin::SceneObject::Find(name)->transform().position();
        return {p.x, p.y};
    }
};

TEST_F(TutorialScreenTest, StrayTapsOfferSkippingAndTheHolePressesTheDriftingButton) {
    EXPECT_EQ(EvalInt("tutorial.step"), 1);
    Orrin::Vector2 before = Centre("Stage 4");
    Frames(30);
    Orrin::Vector2 after = Centre("Stage 4");
    EXPECT_GT(after.y - before.y, 10.0f) << "the list drifts";
    EXPECT_EQ(Centre("Click Area").y, after.y) << "the hole's click area follows it";

    auto* mask = Orrin::SceneObject::Find("Guide Mask(Clone)")->GetComponent<GuideMask>();
    ASSERT_NE(mask, nullptr);
    // The prefab's "Materials/GuideMask" is the built-in hole material.
    ASSERT_TRUE(mask->material);
    EXPECT_EQ(mask->material->shader()->name(), "UI/GuideMask");
    Tap({1180, 200});
    Frames(3);
    EXPECT_TRUE(mask->checkRadius) << "a stray tap closes the darkness in on the stage";
    EXPECT_LT(mask->material->GetFloat("_Silder"), 2000.0f);
    for (int i = 2; i <= 5; ++i) {
        Tap({1180, 200});
    }
    EXPECT_EQ(Eval("tutorial.dialog.activeSelf"), "true") << "the fifth offers skipping";
    Tap({760, 310});  // "Go on"
    EXPECT_EQ(Eval("tutorial.dialog.activeSelf"), "false");

    Tap(Centre("Stage 4"));
    EXPECT_EQ(Eval("tutorial.pressed.text"), "关卡 4 开启 · Stage 4 opened");
    EXPECT_EQ(EvalInt("tutorial.step"), 2);
    Frames(2);
    Tap(Centre("Collect"));
    EXPECT_EQ(Eval("tutorial.pressed.text"), "奖励已领取 · Reward collected");
    EXPECT_EQ(Eval("tutorial.status.text"), "引导完成 · Tutorial done");
    EXPECT_EQ(EvalInt("tutorial.step"), 3);
    EXPECT_EQ(EvalInt("ends"), 1);

    Lua("tutorial.Close()");
    Frames(1);
    EXPECT_EQ(Orrin::SceneObject::Find("Canvas"), nullptr);
    EXPECT_EQ(Eval("AllMgr.GuideMgr"), "nil");
}

TEST_F(TutorialScreenTest, TheSixthStrayTapSkipsTheTutorial) {
    for (int i = 1; i <= 6; ++i) {
        Tap({1180, 200});
    }
    EXPECT_EQ(Eval("tutorial.status.text"), "已跳过引导 · Tutorial skipped");
    EXPECT_EQ(Eval("tutorial.pressed.text"), "") << "no stage was pressed";
    EXPECT_EQ(EvalInt("ends"), 1);
}

}  // namespace
