// The sample's shop screen in the real client: taps on its tabs change the goods, the counter
// counts up on taps and while held and greys at its limit, the message field keeps emoji out,
// and the showcase's sparkles are clipped to its window between the shop's two canvases.
#include "base/math/Color32.h"
#include "host/platform/Input.h"
#include "host/render/Graphics.h"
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

class ShopScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/ShopScreen.lua", SampleFile("Lua/Sample/ShopScreen.lua"));
        AddFile("Assets/ResourcesAB/UI/ShopShowcase.prefab",
                SampleFile("Assets/ResourcesAB/UI/ShopShowcase.prefab"));
        SetEntry(R"(
            shop = require('Sample.ShopScreen').Open()
            -- A point of a part on the shop's camera canvases, in screen pixels.
            function At(component, fx, fy)
                local c = component.transform:GetWorldCorners()
                local s = shop.camera:WorldToScreenPoint(Orrin.Vector3(
                    c[1].x + (c[3].x - c[1].x) * (fx or 0.5),
                    c[1].y + (c[3].y - c[1].y) * (fy or 0.5), c[1].z))
                return s.x, s.y
            end
        )");
        Boot();
        StartScripts();
        Frames(2);
    }

    Orrin::Vector2 At(const std::string& part, float fx = 0.5f, float fy = 0.5f) {
        Lua("atX, atY = At(" + part + ", " + std::to_string(fx) + ", " + std::to_string(fy) + ")");
        return {std::stof(Eval("atX")), std::stof(Eval("atY"))};
    }

    Orrin::Color32 Pixel(Orrin::Vector2 at) {
        Orrin::Graphics::SetRenderTarget(nullptr);
        return Orrin::Graphics::ReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1)[0];
    }
};

}  // namespace

TEST_F(ShopScreenTest, TabsCounterAndMessageAnswerTaps) {
    EXPECT_EQ(Eval("shop.tab"), "宝石 Gems") << "the first tab starts selected";
    Tap(At("shop.tabs:GetCell(1)"));
    EXPECT_EQ(Eval("shop.tab"), "金币 Gold");
    EXPECT_EQ(Eval("shop.goods.text"), "1,000 金币 · 10 宝石    12,000 金币 · 100 宝石");
    EXPECT_EQ(Eval("shop.tabs:GetCell(0).sceneObject:GetComponent(Orrin.UI.Image).color.r < 0.5"),
              "true")
        << "the old tab lost its highlight";

    // Taps count one each; held, the button repeats to the limit, then greys and stops.
    Tap(At("shop.plus"));
    Tap(At("shop.plus"));
    EXPECT_EQ(Eval("shop.countLabel.text"), "3");
    Orrin::Input::PressTouch(0, At("shop.plus"));
    Frames(45);  // 1.5 s: the long press at 0.5 s, then a step every 0.1 s
    Orrin::Input::ReleaseTouch(0, At("shop.plus"));
    Frames(2);
    EXPECT_EQ(Eval("shop.countLabel.text"), "9");
    EXPECT_EQ(Eval("shop.plus.interactable"), "false");
    EXPECT_EQ(Eval("shop.plus.sceneObject:GetComponent(Orrin.UI.Image).material.name"),
              "UIDefaultGray");
    Tap(At("shop.plus"));
    EXPECT_EQ(Eval("shop.countLabel.text"), "9") << "a grey button takes no taps";
    Tap(At("shop.minus"));
    EXPECT_EQ(Eval("shop.countLabel.text"), "8");
    EXPECT_EQ(Eval("shop.plus.interactable"), "true") << "below the limit it wakes";

    // The field takes letters and Chinese and drops the emoji between them.
    Tap(At("shop.message"));
    Orrin::Input::TypeText("Hi 😀你好☀!");
    Frames(2);
    EXPECT_EQ(Eval("shop.message.text"), "Hi 你好!");
    EXPECT_EQ(Eval("shop.status.text"), "留言 Message: Hi 你好!");
}

TEST_F(ShopScreenTest, SparklesShowOnlyInTheShowcaseAndUnderTheBadge) {
    ASSERT_EQ(Eval("shop.showcase ~= nil"), "true");
    Frames(60);  // two seconds of sparkles
    // The glass of the window is dark blue; a sparkle inside it is gold. Outside the window,
    // just above it, where the spray also goes, the shop's back shows unchanged.
    int inside = 0;
    int outside = 0;
    int underBadge = 0;
    for (int i = 0; i < 20; ++i) {
        float fx = 0.05f + 0.045f * static_cast<float>(i);
        Orrin::Color32 in = Pixel(At("shop.showcase", fx, 0.9f));
        Orrin::Color32 out = Pixel(At("shop.showcase", fx, 1.08f));
        Orrin::Color32 badge = Pixel(At("shop.badge", 0.1f + 0.04f * static_cast<float>(i), 0.08f));
        inside += in.r > 150 && in.g > 100;
        outside += out.r > 60;
        underBadge += badge.g > 100;
    }
    EXPECT_GT(inside, 0) << "sparkles fly through the window";
    EXPECT_EQ(outside, 0) << "and are clipped at its edge";
    EXPECT_EQ(underBadge, 0) << "the upper canvas covers them";
}
