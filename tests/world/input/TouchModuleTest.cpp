// The game's input module keeps this frame's touch records for the gestures and marks those
// the UI took.
#include "JoystickScene.h"

#include "host/platform/Input.h"
#include "world/input/StandaloneInputModuleAdv.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

using TouchModuleTest = JoystickScene;

// The ids are pressed as 3, 1, 7, so a list sorted by id would fail. The indirect touch is left
// out, which makes two records of three touches.
TEST_F(TouchModuleTest, KeepsThisFramesTouchesInThePlatformsOrder) {
    Input::PressTouch(3, {200, 100});
    Input::PressTouch(1, {220, 100});
    Input::PressTouch(7, {240, 100}, TouchType::Indirect);
    Frames(1);
    ASSERT_EQ(module->touchDataCache.size(), 2u);
    EXPECT_EQ(module->touchDataCache[0]->pointerId, 3);
    EXPECT_EQ(module->touchDataCache[1]->pointerId, 1);

    // A finger lifted this frame is still there for late readers, then gone.
    Input::ReleaseTouch(3, {200, 100});
    Frames(1);
    ASSERT_EQ(module->touchDataCache.size(), 2u);
    EXPECT_EQ(module->touchDataCache[0]->pointerId, 3);
    // The lifted finger's record lasts for the frame of its release, so readers must not keep it
    // beyond that.
    Frames(1);
    ASSERT_EQ(module->touchDataCache.size(), 1u);
    EXPECT_EQ(module->touchDataCache[0]->pointerId, 1);
    Input::ReleaseTouch(1, {220, 100});
    Input::ReleaseTouch(7, {240, 100});
    Frames(2);
    EXPECT_TRUE(module->touchDataCache.empty());
}

TEST_F(TouchModuleTest, MarksTouchesTheUITookAsUsed) {
    Tap(onButton);
    // Tap ends with the release, and the record of that frame is still in the cache to be
    // examined.
    ASSERT_EQ(module->touchDataCache.size(), 1u);
    EXPECT_TRUE(module->touchDataCache[0]->used()) << "the button took the release";
    EXPECT_EQ(clicks, 1);
    // Between the joystick's area, which ends at x = 160, and the button, which starts at x = 250.
    Tap({200, 100});
    ASSERT_EQ(module->touchDataCache.size(), 1u);
    EXPECT_FALSE(module->touchDataCache[0]->used()) << "no UI handler under the finger";
}

TEST_F(TouchModuleTest, TheMouseReachesTheUIAndCachesNothing) {
    Input::SetMousePresent(true);
    Input::MoveMouse(onButton);
    Input::PressMouseButton(0);
    // Press and release need a frame each, so that the UI sees the button go down before it comes
    // up and counts a click.
    Frames(1);
    Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(module->touchDataCache.empty());
    EXPECT_EQ(Dorva::StandaloneInputModuleAdv::touchThresholdTime, 100.0f);
    EXPECT_EQ(Dorva::StandaloneInputModuleAdv::touchThresholdDist, 5.0f);
}

}  // namespace
