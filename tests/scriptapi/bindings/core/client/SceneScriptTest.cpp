// Scene changes that scripts make: a packaged scene loaded by path with its bundle opened
// first, activated a frame later, unloaded, and loaded through the empty scene with progress.
#include "core/scenes/SceneHelper.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/scene/Scenes.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

namespace Dorva {
namespace {

class SceneScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Assets/ResourcesAB/Scenes/Battle.scene",
                R"({"name": "Battle", "roots": [{"name": "Hero"}, {"name": "Camp"}]})");
        Boot();
        StartScripts();
        Lua("S = Dorva.SceneHelper; notes = {}\n"
            "function note(s) notes[#notes + 1] = s end\n"
            "function active() return S.GetActiveScene().name end");
    }
    std::string Notes() { return Eval("table.concat(notes, ',')"); }
};

TEST_F(SceneScriptTest, ALoadedSceneBecomesActiveAFrameLaterAndIsNotLoadedTwice) {
    std::string first = Eval("active()");
    Lua("S.LoadScene('Assets/ResourcesAB/Scenes/Battle', true, function() note(active()) end)");
    EXPECT_EQ(Eval("tostring(S.IsSceneLoaded('Battle'))"), "true");
    EXPECT_EQ(Eval("active()"), first);
    int scenes = Orrin::Scenes::sceneCount();
    Frames(1);
    EXPECT_EQ(Notes(), "Battle");
    EXPECT_NE(Orrin::SceneObject::Find("Hero"), nullptr);

    // Loaded already: nothing is loaded, and it is still activated and reported.
    Lua("S.LoadSceneAsync('Assets/ResourcesAB/Scenes/Battle.scene', true, function() "
        "note('again') end)");
    Frames(1);
    EXPECT_EQ(Notes(), "Battle,again");
    EXPECT_EQ(Orrin::Scenes::sceneCount(), scenes);

    // The active scene unloaded: the last one left takes over. Scripts unload asynchronously.
    EXPECT_EQ(Eval("S.UnloadScene"), "nil");
    EXPECT_TRUE(SceneHelper::UnloadScene("Battle"));
    EXPECT_EQ(Eval("active()"), first);
    EXPECT_FALSE(SceneHelper::UnloadScene("Battle"));
    Lua("notes = {}; S.UnloadSceneAsync('Nowhere', function() note(active()) end)");
    Frames(1);
    EXPECT_EQ(Notes(), first);

    Lua("notes = {}; S.LoadSceneAsync('Assets/ResourcesAB/Scenes/Battle', true, function() "
        "note(active()) end)");
    Frames(6);
    EXPECT_EQ(Notes(), "Battle");
}

TEST_F(SceneScriptTest, LoadingPassesThroughTheEmptySceneAndReportsProgress) {
    Lua("done = false; seen = 0\n"
        "Loading.LoadScene('Assets/ResourcesAB/Scenes/Battle.scene', function(p) seen = seen + 1; "
        "last = p end, 1, function() done = true end, true)");
    EXPECT_EQ(Eval("active()"), "empty");
    EXPECT_EQ(Eval("seen"), "0");
    for (int i = 0; i < 10 && Eval("done") != "true"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Eval("done"), "true");
    EXPECT_EQ(Eval("tostring(S.IsSceneLoaded('Battle'))"), "true");
    std::string seen = Eval("seen");
    Frames(2);
    EXPECT_EQ(Eval("seen"), seen);  // the progress task is gone with the load

    Lua("Loading.LoadSceneAsync('Battle', 'Assets/ResourcesAB/Scenes/Battle.scene', 1, false, "
        "{'Camp'}, function() note('additive') end)");
    Frames(4);
    EXPECT_EQ(Notes(), "additive");
    // Only the listed root is switched off.
    Orrin::Scene* battle = Orrin::Scenes::GetSceneByName("Battle");
    ASSERT_NE(battle, nullptr);
    std::string roots;
    for (Orrin::SceneObject* root : battle->GetRootObjects()) {
        roots += root->name() + (root->activeSelf() ? "+ " : "- ");
    }
    EXPECT_EQ(roots, "Hero+ Camp- ");
    Lua("Loading.AsyncExecute(function() note('now') end, function() note('later') end)");
    EXPECT_EQ(Notes(), "additive,now");
    Frames(1);
    EXPECT_EQ(Notes(), "additive,now,later");
}

}  // namespace
}  // namespace Dorva
