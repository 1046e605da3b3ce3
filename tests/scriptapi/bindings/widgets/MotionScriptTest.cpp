// The colour, position and scale tween components run from scripts in the real client.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/ui/Image.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Dorva;

namespace {

// Boot and StartScripts run first because the Lua state taken from the client is used straight
// after them. The moving object is then reachable from both sides: tests read its transform in C++
// and scripts drive it through the global o.
class MotionScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        object = new Orrin::SceneObject("Moving");
        lua_State* L = client->script();
        Lua::Convert<Orrin::SceneObject*>::Push(L, object);
        lua_setglobal(L, "o");
    }
    Orrin::SceneObject* object = nullptr;
};

}  // namespace

TEST_F(MotionScriptTest, APositionRunArcsUpAndLandsOnItsEnd) {
    // The curve is keyed 0, 1, 0 over the run, so the height peaks half way. The callback counts
    // the finish and calls PlayForward from inside itself, which tests a restart made while the
    // old run is still ending.
    Lua("p = o:AddComponent(UITweenPosition); p.durTime = 1\n"
        "p.pathCurve = Orrin.AnimationCurve(Orrin.Keyframe(0, 0), "
        "Orrin.Keyframe(0.5, 1), Orrin.Keyframe(1, 0))\n"
        "p:SetData(Orrin.Vector3(0, 0, 0), Orrin.Vector3(10, 4, 0), p)\n"
        "done = 0; p:PlayForward(function() done = done + 1; p:PlayForward() end)");
    Frames(15);  // half way
    Orrin::Vector3 middle = object->transform().localPosition();
    EXPECT_NEAR(middle.x, 5.0f, 0.2f);
    EXPECT_NEAR(middle.y, 4.0f, 0.2f) << "the arc's top";
    // 15 + 20 = 35 frames pass the 30 that a one-second run takes at 30 frames a second, so the
    // callback has fired.
    Frames(20);
    EXPECT_EQ(EvalInt("done"), 1);
    // The run reached its end; the restart from the callback put the object back at its start
    // and, as playing stops after the callback, does not play.
    EXPECT_EQ(object->transform().localPosition(), (Orrin::Vector3{0, 0, 0}));
    Frames(10);
    EXPECT_EQ(object->transform().localPosition(), (Orrin::Vector3{0, 0, 0}));
    EXPECT_EQ(EvalInt("done"), 1);
    Lua("p:PlayForward()");
    // Called outside the callback, the same method plays a whole run. The curve's last key is 0,
    // yet the object must rest at y = 4, the end point itself.
    Frames(35);
    EXPECT_EQ(object->transform().localPosition(), (Orrin::Vector3{10, 4, 0}))
        << "lands on its end";
}

TEST_F(MotionScriptTest, AScaleRunsBackwardAndRestartsFromItsCallback) {
    Lua("s = o:AddComponent(UITweenScale); s.durTime = 0.5; s.from = Orrin.Vector3(1, 1, 1)\n"
        "s.to = Orrin.Vector3(2, 2, 2); runs = 0\n"
        "s:PlayReverse(function() runs = runs + 1; s:PlayForward() end)");
    // No frame has run yet: PlayReverse itself puts the object at the `to` scale.
    EXPECT_EQ(object->transform().localScale(), (Orrin::Vector3{2, 2, 2}));
    // Half a second is 15 frames, so 17 complete the run. Unlike the position tween above, this
    // one keeps playing when restarted from its callback, so four frames later the scale has left
    // 1.
    Frames(17);
    EXPECT_EQ(EvalInt("runs"), 1);
    Frames(4);
    EXPECT_GT(object->transform().localScale().x, 1.0f) << "the new run plays";

    // With a zero duration, progress taken as elapsed over duration could be 0/0, and a NaN would
    // spread into the transform. The scale must therefore be at its end after one frame and the
    // position must stay a number.
    Lua("s.durTime = 0; s:PlayForward(); z = o:AddComponent(UITweenPosition); z.durTime = 0; "
        "z:PlayForward()");
    Frames(1);
    Orrin::Vector3 scale = object->transform().localScale();
    EXPECT_EQ(scale, (Orrin::Vector3{2, 2, 2})) << "no duration finishes at once";
    EXPECT_FALSE(std::isnan(object->transform().localPosition().x));
}

TEST_F(MotionScriptTest, AColourTweenKeepsEachGraphicsOwnColourWhenAsked) {
    auto* child = new Orrin::SceneObject("Icon");
    child->transform().SetParent(&object->transform(), false);
    auto& image = child->AddComponent<Orrin::Image>();
    image.setColor({1, 0, 0, 1});
    // The tween sits on the parent while the image is on its child. 0.2 s is 6 frames, so after 10
    // the run is over: red stays and only the target's alpha, 0.25, is taken.
    Lua("c = o:AddComponent(UITweenColor); c:Set(Orrin.Color(0, 0, 1, 1), "
        "Orrin.Color(0, 1, 0, 0.25), 0.2); c:Forward(false)");
    Frames(10);
    EXPECT_EQ(image.color(), (Orrin::Color{1, 0, 0, 0.25f})) << "only the alpha";
    // One frame is a sixth of the 0.2 s, yet the full starting colour is expected, so
    // Reverse(true) jumps to the end of the reverse run instead of playing it.
    Lua("c.isKeepOtherColor = false; c:Reverse(true)");
    Frames(1);
    EXPECT_EQ(image.color(), (Orrin::Color{0, 0, 1, 1}));
}
