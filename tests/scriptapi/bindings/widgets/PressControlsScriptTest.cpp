// Toggles with state objects and a click sound, the curved progress bar, hold-to-repeat, drag
// forwarding and the model turner, in the real client.
#include "core/framework/DorvaEventListener.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"
#include "ui/widgets/buttons/InputControRotate.h"
#include "ui/widgets/buttons/ToggleSound.h"
#include "ui/widgets/buttons/UICurveSlider.h"
#include "ui/widgets/buttons/UIDragRevice.h"
#include "ui/widgets/buttons/UIToggleButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Dorva;

namespace {

// At namespace scope because the sound player below is a lambda without captures, which can reach
// only static storage. It outlives a single test, so SetUp clears it.
std::vector<std::string> s_played;

class PressControlsScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        s_played.clear();
        // The unary plus turns the lambda into a plain function pointer, which works only while it
        // captures nothing. Each name is copied into a string, since a view need not stay valid
        // after the call.
        ToggleSound::SetPlayer(+[](std::string_view sound) { s_played.emplace_back(sound); });
    }

    // Push leaves the value on the Lua stack and lua_setglobal pops it, so the stack ends at the
    // height it started from.
    template <class T>
    void Global(const char* name, T* value) {
        lua_State* L = client->script();
        Lua::Convert<T*>::Push(L, value);
        lua_setglobal(L, name);
    }

    // The object starts with a plain transform, which is replaced by a rect transform before a
    // test adds its widgets.
    static Orrin::SceneObject& RectObject(const char* name) {
        auto* object = new Orrin::SceneObject(name);
        object->ReplaceTransform(Orrin::RectTransform::StaticType());
        return *object;
    }
};

}  // namespace

TEST_F(PressControlsScriptTest, TogglesShowTheirStateObjectsAndClickOnlyWhenTurnedOn) {
    Orrin::SceneObject& object = RectObject("Tab");
    auto* on = new Orrin::SceneObject("On");
    auto* off = new Orrin::SceneObject("Off");
    auto& toggle = object.AddComponent<UIToggleButton>();
    // The state objects are assigned after AddComponent, and the two frames below let the toggle
    // show its initial off state through them.
    toggle.m_OnState = on;
    toggle.m_OffState = off;
    object.AddComponent<ToggleSound>();
    Global("t", &toggle);
    Frames(2);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    Lua("t.isOn = true");
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    Lua("t.isOn = false");
    // Two changes give one sound: turning on plays the name used when the script sets none, and
    // turning off adds nothing.
    EXPECT_EQ(s_played, std::vector<std::string>{"Button_click"}) << "off plays nothing";

    // soundEnable is set on the class table, not on one component, so it acts as a shared switch.
    // It must be put back to true below, or the later Play would stay silent.
    Lua("ToggleSound.soundEnable = false; t.isOn = true; t.isOn = false");
    EXPECT_EQ(s_played.size(), 1u);
    Lua("ToggleSound.soundEnable = true; s = t.sceneObject\n"
        "ts = s:GetComponent(ToggleSound); ts.soundId = 'Tab_click'; ts:Play(); ts.soundId = ''\n"
        "ts:Play()");
    EXPECT_EQ(s_played.back(), "Tab_click");
    EXPECT_EQ(s_played.size(), 2u);
}

TEST_F(PressControlsScriptTest, TheCurvedBarFillsItsStagesInOrder) {
    Orrin::SceneObject& bar = RectObject("Bar");
    auto& slider = bar.AddComponent<UICurveSlider>();
    std::vector<Orrin::Image*> images;
    // Appends one filled image to the slider. The order of the calls is the order in which the
    // stages fill, and the width set here feeds the length each stage contributes. `images` keeps
    // the same pointers for the checks.
    auto add = [&](Orrin::Image::FillMethod method, int origin, float width) {
        Orrin::SceneObject& piece = RectObject("Piece");
        auto& image = piece.AddComponent<Orrin::Image>();
        image.setImageType(Orrin::Image::Type::Filled);
        image.setFillMethod(method);
        image.setFillOrigin(origin);
        static_cast<Orrin::RectTransform&>(piece.transform()).setSizeDelta({width, 10});
        slider.ImgList.emplace_back(&image);
        images.push_back(&image);
    };
    add(Orrin::Image::FillMethod::Horizontal, 0, 100);
    add(Orrin::Image::FillMethod::Radial180, static_cast<int>(Orrin::Image::Origin180::Bottom), 40);
    Global("c", &slider);
    Lua("c:Init(); c:SetValue(0.5)");
    // A straight piece counts its width and a half circle counts its arc: 100 + π · 40 / 2 =
    // 162.83. Half of that is 81.4, which fits in the first piece as 81.4 / 100 = 0.814 and leaves
    // nothing for the second.
    EXPECT_NEAR(slider.maxValue, 162.83f, 0.01f);
    EXPECT_NEAR(images[0]->fillAmount(), 0.814f, 0.001f);
    EXPECT_EQ(images[1]->fillAmount(), 0.0f);
    // Values above 1 are clamped, so both pieces are full and GetValue gives 1 back, not 2.
    Lua("c:SetValue(2)");
    EXPECT_EQ(images[0]->fillAmount(), 1.0f);
    EXPECT_EQ(images[1]->fillAmount(), 1.0f);
    EXPECT_EQ(Eval("c:GetValue()"), "1.0");
}

TEST_F(PressControlsScriptTest, HoldingRepeatsTheLongPressEveryDuration) {
    Orrin::SceneObject& object = RectObject("Hold");
    Global("o", &object);
    Lua("n = 0; p = o:AddComponent(UILongPress); p.OnLongPress = function() n = n + 1 end");
    Frames(1);
    EXPECT_EQ(Eval("p.duration"), "2.0");
    // The test adds no listener of its own; it expects one to have come with UILongPress and feeds
    // the pointer events through it.
    auto* hub = object.GetComponent<DorvaEventListener>();
    ASSERT_NE(hub, nullptr);
    Orrin::PointerEventData event;
    hub->OnPointerDown(event);
    // With a duration of 2 s, a 5 s hold fires at 2 s and at 4 s. The next would come at 6 s, and
    // the 90 frames after the release run past that moment to show that the repeat has stopped.
    Frames(150);  // 5 s
    hub->OnPointerUp(event);
    Frames(90);
    EXPECT_EQ(EvalInt("n"), 2);
}

TEST_F(PressControlsScriptTest, DragsReachScriptsAndTurnTheModelWhileAllowed) {
    Orrin::SceneObject& panel = RectObject("Panel");
    Global("o", &panel);
    // Each handler adds its own letter, so the string records the order of the events as well as
    // their arrival. The drag letter is added only when the second argument is the dragged
    // object's own transform. No handler is set for the release, which must pass quietly.
    Lua("d = o:AddComponent(UIDrag); seen = ''\n"
        "d:SetAction(function(e, r) seen = seen .. 'b' end, function(e, r) if r == o.transform "
        "then seen = seen .. 'd' end end, function(e, r) seen = seen .. 'e' end)\n"
        "d.PointerDownAction = function(e) seen = seen .. 'v' end\n"
        "e = Orrin.EventSystems.PointerEventData()\n"
        "d:OnPointerDown(e); d:OnBeginDrag(e); d:OnDrag(e); d:OnEndDrag(e); d:OnPointerUp(e)");
    EXPECT_EQ(Eval("seen"), "vbde");

    auto* model = new Orrin::SceneObject("Model");
    auto& turner = model->AddComponent<InputControRotate>();
    auto& receiver = panel.AddComponent<UIDragRevice>();
    // The receiver lies on the panel and the turner on the model, so a drag on one object turns
    // another.
    receiver.SetInputControRoate(&turner);
    Frames(1);
    Orrin::PointerEventData drag;
    drag.delta = {3, 0};
    receiver.OnDrag(drag);
    // A horizontal drag of 3 gives 30 degrees. The same drag is sent again after SetCanUse(false),
    // where a turner that still listened would reach 60.
    EXPECT_NEAR(turner.m_angle, 30.0f, 1e-4f);
    turner.SetCanUse(false);
    receiver.OnDrag(drag);
    EXPECT_NEAR(turner.m_angle, 30.0f, 1e-4f);
    // Turning is still disallowed here, so the reset has to work regardless of that switch.
    turner.ResetResAngle();
    EXPECT_EQ(turner.m_angle, 0.0f);
}
