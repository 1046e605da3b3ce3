// The sample's controls screen in the real client: touches injected the way the platform feeds
// them press its button, drag its slider, scroll its list, choose in its drop-down and type into
// its field, and the scripts' listeners see each.
#include "host/platform/Input.h"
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

class ControlsScreenTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/ControlsScreen.lua", SampleFile("Lua/Sample/ControlsScreen.lua"));
        SetEntry(R"(
            screen = require('Sample.ControlsScreen').Open()
            -- The centre of a control on the overlay canvas, whose world space is the screen's.
            function At(component, fx, fy)
                local c = component.transform:GetWorldCorners()
                return c[1].x + (c[3].x - c[1].x) * (fx or 0.5), c[1].y + (c[3].y - c[1].y) * (fy or 0.5)
            end
        )");
        Boot();
        StartScripts();
        Frames(2);
    }

    Orrin::Vector2 At(const std::string& control, float fx = 0.5f, float fy = 0.5f) {
        Lua("atX, atY = At(" + control + ", " + std::to_string(fx) + ", " + std::to_string(fy) +
            ")");
        return {std::stof(Eval("atX")), std::stof(Eval("atY"))};
    }

    void Drag(Orrin::Vector2 from, Orrin::Vector2 to, int steps = 6) {
        Orrin::Input::PressTouch(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Orrin::Input::MoveTouch(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Orrin::Input::ReleaseTouch(0, to);
        Frames(1);
    }
};

TEST_F(ControlsScreenTest, TouchesPressDragScrollChooseAndType) {
    // Press: the button counts and reports; the second toggle takes the group's one place.
    Tap(At("screen.button"));
    Tap(At("screen.button"));
    EXPECT_EQ(EvalInt("screen.clicks"), 2);
    EXPECT_EQ(Eval("screen.status.text"), "开始 Start ×2");
    Tap(At("screen.hard"));
    EXPECT_EQ(Eval("tostring(screen.hard.isOn) .. ' ' .. tostring(screen.easy.isOn)"),
              "true false");
    EXPECT_EQ(Eval("screen.status.text"), "困难模式 Hard mode");

    // Drag: the slider's handle to the track's left end empties the dial.
    Drag(At("screen.slider.handleRect"), At("screen.slider", 0.0f));
    EXPECT_EQ(Eval("screen.slider.value"), "0.0");
    EXPECT_EQ(Eval("screen.sliderValue.text"), "0%");
    EXPECT_EQ(Eval("screen.dial.fillAmount"), "0.0");

    // Scroll: dragging the list up moves its content and the scrollbar follows.
    EXPECT_EQ(Eval("screen.scroll.verticalNormalizedPosition"), "1.0");
    Drag(At("screen.scroll", 0.5f, 0.2f), At("screen.scroll", 0.5f, 0.9f));
    Frames(10);
    EXPECT_EQ(Eval("screen.scroll.verticalNormalizedPosition < 0.9"), "true");
    EXPECT_EQ(Eval("math.abs(screen.scrollbar.value - screen.scroll.verticalNormalizedPosition) "
                   "< 1e-4"),
              "true");
    EXPECT_EQ(Eval("screen.scrolled == screen.scroll.verticalNormalizedPosition"), "true");

    // Choose: the drop-down opens below itself and takes the second option.
    Tap(At("screen.dropdown"));
    ASSERT_EQ(Eval("screen.dropdown.isShown"), "true");
    Orrin::Vector2 box = At("screen.dropdown");
    Orrin::Vector2 top = At("screen.dropdown", 0.5f, 0.0f);
    float item = box.y - top.y;  // half the box: the items are as tall as it less a little
    Tap({box.x, top.y - 3 * item});
    EXPECT_EQ(Eval("screen.dropdown.value"), "1");
    EXPECT_EQ(Eval("screen.dropdown.isShown"), "false");
    EXPECT_EQ(Eval("screen.dropdown.captionText.text"), "English");
    EXPECT_EQ(Eval("screen.status.text"), "语言 Language: English");

    // Type: a tap focuses the field; the keyboard's text, Chinese and Latin, goes in.
    Tap(At("screen.input"));
    ASSERT_EQ(Eval("screen.input.isFocused"), "true");
    Orrin::Input::TypeText("李雷 Lee");
    Frames(1);
    EXPECT_EQ(Eval("screen.input.text"), "李雷 Lee");
    EXPECT_EQ(Eval("screen.status.text"), "你好, 李雷 Lee");
    EXPECT_EQ(Eval("screen.input.textComponent.text"), "李雷 Lee");
}

}  // namespace
