// The sample's language switch in the real client: with its views open on the view root, each
// switch changes their texts, font sizes and banner at once; a view hidden during a switch shows
// the new language when it is shown again; and the next start opens in the language chosen last.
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

class LanguageScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        for (const char* file :
             {"Lua/Sample/Kit.lua", "Lua/Sample/LanguageScreen.lua", "Lua/SampleViews.lua",
              "Assets/ResourcesAB/UI/UIRoot.prefab", "Assets/ResourcesAB/UI/LanguageDetails.prefab",
              "Lua/Data/Local/zh-CN.lua", "Lua/Data/Local/zh-TW.lua", "Lua/Data/Local/en.lua",
              "Assets/ResourcesAB/UI/LanguagePanel.prefab",
              "Assets/ResourcesAB/UI/Picture/FontImage/banner.png",
              "Assets/ResourcesAB/UI/Picture/FontImage_en/banner.png",
              "Assets/ResourcesAB/UI/Picture/FontImage_zh-TW/banner.png"}) {
            AddFile(file, SampleFile(file));
        }
        SetEntry(R"(
            screen = require('Sample.LanguageScreen').Open()
            -- The screen point at the middle of one of the panel's buttons.
            function Middle(name)
                local t = screen.panel.transform:Find(name)
                local r, p, s = t.rect, t.position, t.lossyScale
                return math.floor(p.x + (r.x + r.width / 2) * s.x),
                    math.floor(p.y + (r.y + r.height / 2) * s.y)
            end
        )");
        Start();
    }
    void Start() {
        Boot();
        StartScripts();
        Frames(2);
    }
    // The banner's colour: which language's art it shows.
    std::string Banner() {
        Lua("local c = screen.bannerImage.texture:GetPixel(2, 2)"
            " banner = c.r > c.g and c.r > c.b and 'red' or (c.b > c.g and 'blue' or 'green')");
        return Eval("banner");
    }
    void TapButton(const std::string& name) {
        Lua("x, y = Middle('" + name + "')");
        Tap({static_cast<float>(EvalInt("x")), static_cast<float>(EvalInt("y"))});
    }
};

TEST_F(LanguageScreenTest, ASwitchReachesOpenTextsSizesAndArtAndTheChoiceStays) {
    EXPECT_EQ(Eval("screen.title.text"), "语言 · 北门商队");
    EXPECT_EQ(Eval("screen.body.text"), "欢迎回来，旅人。\n今天的货物已经到了。");
    EXPECT_EQ(EvalInt("screen.title.fontSize"), 26);  // Simplified Chinese keeps the template's
    EXPECT_EQ(Banner(), "red");

    TapButton("English");
    EXPECT_EQ(Eval("screen.title.text"), "Language · North Gate Caravan");
    EXPECT_EQ(EvalInt("screen.title.fontSize"), 22);
    EXPECT_EQ(EvalInt("screen.body.fontSize"), 17);
    EXPECT_EQ(Banner(), "blue");
    EXPECT_EQ(Eval("Localization.language"), "Local/en.txt");

    // The details view, shown in English and hidden, is hidden during the next switch: shown
    // again, it has caught up at once.
    EXPECT_EQ(Eval("screen.details"), "nil");
    TapButton("···");
    Frames(1);  // a label that was never on starts, and applies its key, at the next frame
    EXPECT_EQ(Eval("screen.details.activeInHierarchy"), "true");
    EXPECT_EQ(Eval("screen.detailsText.text"), "Details: the caravan leaves every dawn.");
    EXPECT_EQ(EvalInt("screen.detailsText.fontSize"), 16);
    TapButton("···");
    EXPECT_EQ(Eval("screen.details.activeInHierarchy"), "false");
    TapButton("中文简体");
    EXPECT_EQ(Eval("screen.detailsText.text"), "Details: the caravan leaves every dawn.");
    TapButton("···");
    EXPECT_EQ(Eval("screen.details.activeInHierarchy"), "true");
    EXPECT_EQ(Eval("screen.detailsText.text"), "详情：商队每天清晨出发。");
    EXPECT_EQ(EvalInt("screen.detailsText.fontSize"), 16);  // no entry for it: the size stays

    TapButton("中文繁体");  // with the details view open
    EXPECT_EQ(Eval("screen.detailsText.text"), "詳情：商隊每天清晨出發。");
    EXPECT_EQ(EvalInt("screen.title.fontSize"), 28);
    EXPECT_EQ(Banner(), "green");

    // A second start opens in the language chosen last.
    client->Stop();
    client.reset();
    Start();
    EXPECT_EQ(Eval("screen.title.text"), "語言 · 北門商隊");
    EXPECT_EQ(EvalInt("screen.title.fontSize"), 28);
    EXPECT_EQ(Banner(), "green");
}

}  // namespace
