// The sample's routines screen in the real client: its countdown ticks once a second, a tap on
// "Stop" freezes it, a tap on "Restart" counts again to the launch, and closing it ends all.
#include "host/object/SceneObject.h"
#include "support/ClientFixture.h"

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

class RoutinesScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/RoutinesScreen.lua", SampleFile("Lua/Sample/RoutinesScreen.lua"));
        SetEntry("screen = require('Sample.RoutinesScreen').Open()");
        Boot();
        StartScripts();
    }
    std::string Count() { return Eval("screen.count.text"); }
};

TEST_F(RoutinesScreenTest, TheCountdownStopsOnATapAndRestartsToTheLaunch) {
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Eval("screen.facts.text"), "Android · md5(Dorva) 5db8f02ed707");
    Frames(31);
    EXPECT_EQ(Count(), "4");
    // Screen pixels of the 1280x720 screen from the bottom left: "Stop", then "Restart".
    Tap({540, 265});
    EXPECT_EQ(Count(), "停在 Stopped at 4");
    Frames(60);
    EXPECT_EQ(Count(), "停在 Stopped at 4");
    Tap({740, 265});
    EXPECT_EQ(Count(), "5");
    Frames(5 * 30 + 5);
    EXPECT_EQ(Count(), "发射 Launch!");
    EXPECT_EQ(Eval("screen.run.finished"), "true");
    Lua("screen.Close()");
    Frames(1);
    EXPECT_EQ(Orrin::SceneObject::Find("Routines Screen"), nullptr);
}

}  // namespace
