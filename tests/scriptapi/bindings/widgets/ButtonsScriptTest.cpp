// The game's button driven from scripts in the real client: the order of its callbacks, long
// presses on the scheduler, leaving and re-entering while pressed, and the press scale; and
// the press animation alone on an event trigger.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Image.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIButtonAnim.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

// The button is made in C++ and handed to Lua as the global b. Tests call its pointer handlers
// directly, with no real input, and each callback appends its name to the Lua string heard, so the
// string gives their order.
class ButtonsScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        auto* object = new Orrin::SceneObject("Button");
        // The plain transform is swapped for a RectTransform before the image and the button are
        // added.
        object->ReplaceTransform(Orrin::RectTransform::StaticType());
        object->AddComponent<Orrin::Image>();
        button = &object->AddComponent<UIButton>();
        lua_State* L = client->script();
        // Push leaves the button on the Lua stack and lua_setglobal pops it, so the stack ends as
        // it began.
        Lua::Convert<UIButton*>::Push(L, button);
        lua_setglobal(L, "b");
        // All handlers share the one event e, so a position set by a test stays until it is
        // changed. release() sends the up before the click.
        Lua("e = Orrin.EventSystems.PointerEventData()\n"
            "heard = ''\n"
            "function hear(name) return function(go) heard = heard .. name .. ',' ; who = go end "
            "end\n"
            "b.OnPress = hear('press'); b.OnPressUp = hear('up'); b.OnClick = hear('click')\n"
            "function down() b:OnPointerDown(e) end\n"
            "function release() b:OnPointerUp(e); b:OnPointerClick(e) end");
    }

    // Reading also clears, so each check covers only the callbacks since the last one.
    std::string Heard() {
        std::string text = Eval("heard");
        Lua("heard = ''");
        return text;
    }

    UIButton* button = nullptr;
};

}  // namespace

TEST_F(ButtonsScriptTest, ATapPressesReleasesAndClicksWithTheButtonsObjectAndScales) {
    Lua("down()");
    EXPECT_EQ(Eval("who == b.sceneObject"), "true");
    // 6 frames (0.2 s) are enough for the scale to arrive at its end value.
    Frames(6);
    EXPECT_NEAR(button->transform().localScale().x, 0.9f, 1e-4f) << "pressed scale";
    EXPECT_EQ(button->m_LongPressHandle, 0) << "no long-press callback, no timer";
    Lua("release()");
    Frames(6);
    EXPECT_EQ(Heard(), "press,up,click,");
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Eval("b.sound and b.isAnimation"), "true");
}

TEST_F(ButtonsScriptTest, ALongPressRaisesItsCallbacksInPlaceOfTheClick) {
    Lua("b.OnLongPress = hear('long'); b.OnLongPressUp = hear('longup'); down()");
    Frames(14);  // 0.47 s
    EXPECT_EQ(Heard(), "press,");
    // That makes 44 frames, or 1.47 s, in all. The long press came once, between 0.47 s and the
    // end of this wait.
    Frames(30);
    EXPECT_EQ(Heard(), "long,") << "once, without a repeat";
    // release() sends a click as well, but after a long press only 'up' and 'longup' are heard.
    Lua("release()");
    EXPECT_EQ(Heard(), "up,longup,");

    // Repeats: one call at the long press, then one every 0.1 s until release.
    Lua("n = 0; b.OnLongPressInterval = function() n = n + 1 end; down()");
    Frames(16);  // 0.53 s
    EXPECT_EQ(EvalInt("n"), 1);
    Frames(7);  // 0.23 s more: two repeats
    EXPECT_EQ(EvalInt("n"), 3);
    Lua("release()");
    // Ten frames (0.33 s) would have added about three more calls if the timer had survived the
    // release.
    Frames(10);
    EXPECT_EQ(EvalInt("n"), 3);
    EXPECT_EQ(button->m_LongPressHandle, 0);
}

TEST_F(ButtonsScriptTest, HidingTheButtonFromItsRepeatStopsIt) {
    // The button is hidden from inside its own timer's callback. 40 frames are 1.33 s, time for
    // several more repeats, so a count of 2 shows that the timer stopped there.
    Lua("n = 0; b.OnLongPressInterval = function(go) n = n + 1; if n == 2 then "
        "go:SetActive(false) end end; down()");
    Frames(40);
    EXPECT_EQ(EvalInt("n"), 2);
    EXPECT_EQ(button->m_LongPressHandle, 0);
}

TEST_F(ButtonsScriptTest, DisablingDuringALongPressDoesNotCostTheNextTapItsClick) {
    Lua("b.OnLongPress = hear('long'); b.OnLongPressUp = hear('longup'); down()");
    Frames(20);
    EXPECT_EQ(Heard(), "press,long,");
    // The pointer goes up while the button is disabled. The long press must not be remembered past
    // this, or the next tap would lose its click.
    Lua("b.enabled = false; b:OnPointerUp(e); b.enabled = true");
    // Discards whatever the disabling raised, as only the next tap matters here.
    Heard();
    Lua("down(); release()");
    EXPECT_EQ(Heard(), "press,up,click,");
}

TEST_F(ButtonsScriptTest, SlidingOffAndBackWhilePressed) {
    auto* zone = new Orrin::SceneObject("ExitRect");
    auto& rect = static_cast<Orrin::RectTransform&>(
        zone->ReplaceTransform(Orrin::RectTransform::StaticType()));
    rect.SetParent(&button->transform(), false);
    rect.setSizeDelta({100, 100});
    // OnPointerExit stops the timer and lets the scale return but raises no OnPressExit. That
    // callback comes from OnDrag, once the pointer is outside the zone.
    Lua("b.OnPressExit = hear('exit'); b.OnPressEnter = hear('enter'); "
        "b.OnLongPress = hear('long'); down(); b:OnPointerExit(e)");
    EXPECT_EQ(button->m_LongPressHandle, 0) << "leaving stops the timer";
    // 20 frames (0.67 s) pass the long-press time, and 'long' is still not heard below.
    Frames(20);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f) << "the scale returns";
    Lua("e.position = Orrin.Vector2(10, 10); b:OnDrag(e)");
    EXPECT_EQ(Heard(), "press,") << "inside the exit zone";
    // Two drags outside give two exits, since each drag reports it again.
    Lua("e.position = Orrin.Vector2(500, 500); b:OnDrag(e); b:OnDrag(e)");
    EXPECT_EQ(Heard(), "exit,exit,");
    // The position is still (500, 500), so the enter event decides here: the two calls give one
    // 'enter' and no further exit.
    Lua("b:OnPointerEnter(e); b:OnDrag(e)");
    EXPECT_EQ(Heard(), "enter,");
}

TEST_F(ButtonsScriptTest, DestroyingTheButtonRaisesRelease) {
    Lua("b.OnRelease = hear('release'); b.OnLongPressInterval = hear('repeat'); down()");
    // No frame runs between the press and the destruction. The 30 frames after it (1 s) would
    // bring the first repeat if the timer outlived the button.
    Lua("Orrin.Object.DestroyImmediate(b.sceneObject)");
    Frames(30);
    EXPECT_EQ(Heard(), "press,release,");
}

TEST_F(ButtonsScriptTest, ThePressAnimationRunsTheTriggersEntriesFirst) {
    auto* object = new Orrin::SceneObject("Animated");
    // The object has a plain transform and neither an image nor a UIButton, as the animation needs
    // only the local scale.
    auto& anim = object->AddComponent<UIButtonAnim>();
    int exits = 0;
    auto entry = std::make_shared<Orrin::EventTrigger::Entry>();
    entry->eventID = Orrin::EventTriggerType::PointerExit;
    entry->callback.AddListener(
        Orrin::EventListener<Orrin::BaseEventData*>([&exits](Orrin::BaseEventData*) { ++exits; }));
    anim.triggers().push_back(entry);
    Orrin::PointerEventData event;
    anim.OnPointerDown(event);
    Frames(6);
    EXPECT_NEAR(object->transform().localScale().x, 0.9f, 1e-4f);
    anim.OnPointerExit(event);
    Frames(6);
    // The exit must do both jobs: call the listener in the trigger's list and bring the scale
    // back.
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-4f);
}
