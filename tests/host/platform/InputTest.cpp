/*
 * Queues touches, keys, mouse buttons and text through Input, publishes them with the fixture's
 * Frame(), and checks what a game would then read. Queued events stay invisible until the next
 * BeginFrame, so each check follows a Frame() call. Edges such as Began or a key going down last
 * for one frame, while held state lasts until it is released.
 */
#include "host/platform/Input.h"

#include "base/Error.h"
#include "base/Services.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orrin;

namespace {

class InputTest : public testing::Test {
protected:
    Services services;
    Services::Scope scope{services};
    // Seconds, moved on by 1/30 for each frame. Touch delta times are measured on this clock, so
    // it must not stand still or run back.
    double now = 0.0;

    void Frame() {
        now += 1.0 / 30.0;
        Input::BeginFrame(now);
    }
    // Gives the phases in index order, so comparing the list also checks how many touches there
    // are.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }
};

using P = TouchPhase;

}  // namespace

TEST_F(InputTest, AFingerShowsEveryPhaseOnceInOrder) {
    Input::PressTouch(3, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaTime, 0.0f);

    // Two moves before one frame merge into a single Moved. The delta runs from the last published
    // position, (10, 20) to (18, 24), which gives (8, 4), while rawPosition keeps the point of the
    // press.
    Input::MoveTouch(3, {15, 20});
    Input::MoveTouch(3, {18, 24});
    Frame();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, P::Moved);
    EXPECT_EQ(moved.position, (Vector2{18, 24}));
    EXPECT_EQ(moved.deltaPosition, (Vector2{8, 4}));
    EXPECT_EQ(moved.rawPosition, (Vector2{10, 20}));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));

    Input::ReleaseTouch(3, {18, 24});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended}));
    // Time is counted from the last change, not the last frame: Moved came on frame 2, the
    // Stationary frame did not reset it, and Ended on frame 4 is 2/30 s later.
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2.0 / 30.0, 1e-5);
    // An ended touch is listed for one frame. After that index 0 is out of range and throws.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), Error);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    Input::PressTouch(0, {5, 5});
    // The release is held back for a frame, otherwise a tap shorter than a frame would never show
    // its Began phase.
    Input::ReleaseTouch(0, {5, 5});
    Input::PressTouch(1, {50, 50});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Began, P::Began}));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Stationary}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_THROW(Input::GetTouch(2), Error);
    EXPECT_THROW(Input::GetTouch(-1), Error);

    // A second tap close by, soon after, counts as a double tap.
    Input::PressTouch(0, {8, 6});
    // Finger 0's first touch has left the list, so finger 1 has moved to index 0 and the new press
    // comes second: an index is not a finger id. The new press lies about 3 pixels from the first
    // tap, (5, 5) to (8, 6).
    Frame();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).tapCount, 2);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredToTheEnd) {
    Input::setMultiTouchEnabled(false);
    Input::PressTouch(0, {1, 1});
    Input::PressTouch(1, {2, 2});
    Frame();
    // The rest of an ignored finger's events must be dropped too. They may neither start a touch
    // late nor disturb finger 0, which stays Stationary.
    Input::MoveTouch(1, {3, 3});
    Input::ReleaseTouch(1, {3, 3});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Stationary);
}

TEST_F(InputTest, KeysGoDownAndUpByCodeAndByName) {
    Input::PressKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    // The down edge is gone on the second frame although the key is still held. Names match in
    // either case.
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());

    // Down and up between two frames: both are seen in the one frame.
    Input::PressKey(KeyCode::A);
    Input::ReleaseKey(KeyCode::A);
    Frame();
    // A touch spreads its press and release over two frames; a key shows both edges at once and
    // already counts as not held.
    EXPECT_TRUE(Input::GetKeyDown("a"));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));

    EXPECT_THROW(Input::GetKey("NoSuchKey"), Error);
    EXPECT_EQ(KeyCodeFromName("alpha1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyCodeName(KeyCode::F12), "F12");
}

TEST_F(InputTest, TheFirstFingerHoldsTheMouseButton) {
    // The button follows whichever finger is down first, whatever its id, here 4.
    Input::PressTouch(4, {30, 40});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    Input::MoveTouch(4, {35, 45});
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{35, 45, 0}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::ReleaseTouch(4, {35, 45});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Buttons beyond either end of the range throw; they are not answered with false.
    EXPECT_THROW(Input::GetMouseButton(3), Error);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), Error);
}

TEST_F(InputTest, ReleasingEverythingCancelsTouchesAndLiftsKeys) {
    Input::PressTouch(0, {1, 1});
    Input::PressKey(KeyCode::Space);
    Input::PressMouseButton(1);
    Frame();
    // Takes effect at the next frame like other input. Touches finish as Canceled, not Ended, so a
    // game can tell an interruption from a lifted finger.
    Input::ReleaseAll();
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Canceled}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::anyKey());
}

namespace {

TEST_F(InputTest, TypedTextLastsOneFrameAndCompositionUntilChanged) {
    // Calls within one frame are joined in order. A byte that is not UTF-8 becomes the replacement
    // character U+FFFD, the bytes EF BF BD, so readers get valid text.
    Input::TypeText("ab");
    Input::TypeText("\xE4\xBD\xA0\xFF");  // a Chinese character and a stray byte
    Input::SetCompositionText("ni");
    EXPECT_EQ(Input::inputString(), "");
    Frame();
    EXPECT_EQ(Input::inputString(), "ab\xE4\xBD\xA0\xEF\xBF\xBD");
    EXPECT_EQ(Input::compositionString(), "ni");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::compositionString(), "ni");
    // Without this the composition would stay, since it is state and not an event of one frame.
    Input::ReleaseAll();
    Frame();
    EXPECT_EQ(Input::compositionString(), "");
}

}  // namespace
