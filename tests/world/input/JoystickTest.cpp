// The movement joystick as scripts see it: the ring's jump, follow and return, the direction
// every frame, tap picking through the main camera, and the physics-step call.
#include "JoystickScene.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Input.h"
#include "world/input/PlayerJoystick.h"
#include "world/input/ScrollCircle.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class JoystickTest : public JoystickScene {
protected:
    void SetUp() override {
        JoystickScene::SetUp();
        // The base scene must exist by now, since the script looks the joystick up by name. Each
        // callback adds one entry to `events`; drags in a row are folded into one, because their
        // number depends on the frames run, while lastDir keeps the newest direction.
        Lua(R"(
            events = {}
            local function note(text) events[#events + 1] = text end
            local js = Orrin.SceneObject.Find('Joystick'):GetComponent(PlayerJoystick)
            joystick = js
            js.OnPointDown = function(go) note('down ' .. go.name) end
            js.OnJoystickBeginDrag = function() note('begin') end
            js.OnJoystickDrag = function(dir)
                if events[#events] ~= 'drag' then note('drag') end
                lastDir = dir
            end
            js.OnJoystickEndDrag = function() note('end') end
            js.OnTouch = function(go) note('touch ' .. go.name) end
            js.OnMultiTouch = function(list)
                local names = {}
                for i, go in ipairs(list) do names[i] = go.name end
                note('multi ' .. table.concat(names, ','))
            end
            steps = 0
            js.OnJoystickFixedUpdate = function() steps = steps + 1 end
        )");
    }
    // Reading also empties the list, so each call returns what happened since the previous one.
    std::string Events() {
        std::string text = Eval("table.concat(events, '; ')");
        Lua("events = {}");
        return text;
    }
    Vector3 RingAt() const { return ring->transform().position(); }
};

TEST_F(JoystickTest, TheRingJumpsFollowsAndReturnsAroundOneDrag) {
    Vector3 rest = RingAt();
    Press(onJoystick);
    // (20, 30) is below the smallest place, 106 on both axes.
    EXPECT_NEAR(RingAt().x, 106, 0.01f);
    EXPECT_NEAR(RingAt().y, 106, 0.01f);
    Move({130, 106});
    Move({160, 106});
    // The base is at 106 and the finger at 160, 54 px to the right and still inside the 60 px rim,
    // so the ring stays and the direction is plain right.
    EXPECT_EQ(Eval("lastDir.x > 0.99"), "true");
    // 200 px right of the base: the base is pulled until the finger is on its 60 px rim.
    Move({306, 106});
    EXPECT_NEAR(RingAt().x, 246, 0.01f);
    Release({306, 106});
    EXPECT_EQ(Events(), "down Joystick; begin; drag; end");
    EXPECT_NEAR(RingAt().x, rest.x, 0.01f);
    EXPECT_NEAR(RingAt().y, rest.y, 0.01f);
    EXPECT_GT(EvalInt("steps"), 0);
}

TEST_F(JoystickTest, TheFollowingRingStaysInsideItsBox) {
    Lua("joystick:SetFollowMaxOffset(300, 200); joystick:SetScreenOffset(50, false)");
    Press(onJoystick);
    EXPECT_NEAR(RingAt().x, 156, 0.01f) << "the offset moves the smallest place";
    Move({170, 40});
    Move({319, 239});
    // The limits apply to the ring's edge, so its 60 px radius comes off: 300 - 60 = 240 across
    // and 200 - 60 = 140 up.
    EXPECT_NEAR(RingAt().x, 240, 0.01f);
    EXPECT_NEAR(RingAt().y, 140, 0.01f);
    Move({0, 0});
    // On the other side the screen offset counts as well: 50 + 60 = 110 across, but just the
    // radius, 60, up.
    EXPECT_NEAR(RingAt().x, 110, 0.01f);
    EXPECT_NEAR(RingAt().y, 60, 0.01f);
    Release({0, 0});
}

TEST_F(JoystickTest, FixedModeKeepsTheRingWhereItIs) {
    Lua("joystick.isFixedMode = true");
    Vector3 rest = RingAt();
    Press(onJoystick);
    Move({150, 100});
    EXPECT_NEAR(RingAt().x, rest.x, 0.01f);
    Release({150, 100});
    EXPECT_NEAR(RingAt().x, rest.x, 0.01f);
}

TEST_F(JoystickTest, TapsPickWhatTheRayHitsButNotThroughUI) {
    Tap(ScreenOf(*aside));
    EXPECT_EQ(Events(), "touch Aside");
    Tap(ScreenOf(*hero));
    // The NPC stands right behind the hero, so the ray finds two figures and the list callback is
    // used instead of the single one.
    EXPECT_EQ(Events(), "multi Hero,Npc");
    Tap(onButton);
    EXPECT_EQ(Events(), "");
    // The tap did arrive: the button took it, and for that reason nothing was picked in the world.
    EXPECT_EQ(clicks, 1);

    // Too long, moved, or a second finger while the first holds the joystick: no pick.
    Press(ScreenOf(*aside));
    Frames(9);
    Release(ScreenOf(*aside));
    Press(ScreenOf(*aside));
    // A single pixel of movement is enough to turn the tap into something else.
    Move(ScreenOf(*aside) + Vector2{1, 0});
    Release(ScreenOf(*aside));
    Press(onJoystick, 0);
    Tap(ScreenOf(*aside), 1);
    Release(onJoystick, 0);
    // The one entry comes from the finger on the joystick; it did not move, so no drag began.
    EXPECT_EQ(Events(), "down Joystick");
}

TEST_F(JoystickTest, AnOpenDragEndsOnceOnResetOrWhenTheFingersAreGone) {
    Press(onJoystick);
    Move({150, 106});
    Lua("joystick:SetValid(false)");
    // One move begins the drag but reports no direction yet, hence no drag entry. Making the
    // joystick invalid closes the open drag at once.
    EXPECT_EQ(Events(), "down Joystick; begin; end");
    Lua("steps = 0");
    Frames(3);
    EXPECT_GT(EvalInt("steps"), 0) << "physics steps still reach scripts";
    // The event system still ends its drag on release.
    Release({150, 106});
    EXPECT_EQ(Events(), "end");
    // Sets the drag state by hand with no finger down. The next frame has to notice that and end
    // the drag, and the second frame must not end it again.
    Lua("joystick:SetValid(true); joystick.isDraging = true");
    Frames(2);
    EXPECT_EQ(Events(), "end");
}

}  // namespace
