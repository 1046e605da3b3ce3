// The sample's lobby in the real client, from its packaged templates: its entrance drops the
// tabs into place and then grows the bag button, once; a lobby closed in mid-entrance takes the
// rest of its entrance with it.
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Returns the file's bytes as they are, or an empty string if it cannot be opened.
std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Compared with whole log lines, so it must match the script's message exactly.
const char* const kEntered = "Dorva sample: the lobby's entrance is done";

class LobbyScreenTest : public Dorva::Testing::ClientFixture {
protected:
    // Runs no frames after the scripts start, unlike a fixture that waits for its screen to
    // settle: the tests need to see the entrance from its beginning.
    void SetUp() override {
        AddFile("Lua/SampleViews.lua", SampleFile("Lua/SampleViews.lua"));
        AddFile("Lua/Sample/LobbyScreen.lua", SampleFile("Lua/Sample/LobbyScreen.lua"));
        for (const char* name : {"UIRoot", "Lobby", "Bag", "Popup", "PageHeroes", "PageShop"}) {
            std::string path = std::string("Assets/ResourcesAB/UI/") + name + ".prefab";
            AddFile(path, SampleFile(path));
        }
        // The authored position comes from the loaded template, not the open lobby, so the
        // entrance cannot shift the value the tabs are measured against. ButtonScale's outer
        // parentheses keep only the first value, the x scale.
        SetEntry(R"(
            Lobby = require('Sample.LobbyScreen')
            screen = Lobby.Open()
            -- Where the template puts the tabs, and where the open lobby has them now.
            authoredX, authoredY = Dorva.Assets.LoadAsset('UI/Lobby', Orrin.SceneObject)
                .transform:Find('Tabs'):GetAnchoredPosition()
            function Tabs()
                local _, y = Orrin.SceneObject.Find('Tabs').transform:GetAnchoredPosition()
                return y
            end
            function ButtonScale()
                return (Orrin.SceneObject.Find('BagButton').transform:GetLocalScale())
            end
        )");
        Boot();
        StartScripts();
    }

    // Counts over the whole log, so the number adds up across every lobby opened in one test.
    int Entered() const {
        return static_cast<int>(std::count(lines().begin(), lines().end(), kEntered));
    }
};

TEST_F(LobbyScreenTest, TheEntranceDropsTheTabsAndThenGrowsTheBagButtonOnce) {
    EXPECT_GT(std::stod(Eval("Tabs() - authoredY")), 100.0) << "the tabs start above their place";
    EXPECT_LT(std::stod(Eval("ButtonScale()")), 0.5);
    Frames(30);
    EXPECT_NEAR(std::stod(Eval("Tabs() - authoredY")), 0.0, 0.01);
    EXPECT_NEAR(std::stod(Eval("ButtonScale()")), 1.0, 0.001);
    EXPECT_EQ(Entered(), 1);
    Frames(10);
    // Ten more frames would show an entrance that repeats.
    EXPECT_EQ(Entered(), 1);
}

TEST_F(LobbyScreenTest, ALobbyClosedInMidEntranceTakesTheRestOfItAway) {
    // Far fewer than the 30 frames in which the entrance finishes, so the close falls in the
    // middle of it.
    Frames(2);
    Lua("screen.Close()");
    Frames(30);
    EXPECT_EQ(Entered(), 0);
    EXPECT_EQ(Eval("Orrin.SceneObject.Find('Tabs')"), "nil");

    Lua("screen = Lobby.Open()");
    Frames(30);
    // The count was still 0 after the first lobby, so this one belongs to the second alone.
    EXPECT_EQ(Entered(), 1) << "a new lobby has its own entrance";
    EXPECT_NEAR(std::stod(Eval("Tabs() - authoredY")), 0.0, 0.01);
    Lua("screen.Close()");
    Frames(2);
}

}  // namespace
