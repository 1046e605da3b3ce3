// The sample's chat panel in the real client: taps on both lines of a link that wraps name its
// player, a tap beside the link names nothing, and the rich-text line lays its styled pieces out.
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

class ChatPanelTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/ControlsScreen.lua", SampleFile("Lua/Sample/ControlsScreen.lua"));
        AddFile("Lua/Sample/ChatPanel.lua", SampleFile("Lua/Sample/ChatPanel.lua"));
        SetEntry(R"(
            screen = require('Sample.ControlsScreen').Open()
            chat = require('Sample.ChatPanel').Open(screen.root)
            links = 0
            chat.line.onLink:AddListener(function() links = links + 1 end)
        )");
        Boot();
        StartScripts();
        Frames(2);
    }
};

TEST_F(ChatPanelTest, BothLinesOfAWrappedLinkAreTappableAndBesideItIsNot) {
    // Screen pixels of the 1280x720 screen, from the bottom left: the link's first line, its
    // second line, and the empty end of its first line.
    Tap({990, 637});
    EXPECT_EQ(EvalInt("links"), 1);
    EXPECT_EQ(Eval("chat.status.text"), "链接 link: player:Li Lei");
    Tap({930, 611});
    EXPECT_EQ(EvalInt("links"), 2);
    Tap({1200, 637});
    EXPECT_EQ(EvalInt("links"), 2);

    EXPECT_EQ(EvalInt("chat.rich.contentRectTransform.childCount"), 2);  // it wraps once
}

}  // namespace
