/*
 * Exercises one-axis scrolling with drags, inertia, springing back and normalized positions, on a
 * real content and viewport. The fixture sends pointer events straight to the scroller and reads
 * the result from the content's anchored y. That y is 0 at the top and 200 at the end, the
 * content's 300 less the viewport's 100, while the normalized position runs the other way, from 1
 * to 0. Inertia and springing need frames; drags and direct position changes act at once.
 */
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/PointerEventData.h"
#include "support/HostFixture.h"
#include "ui/widgets/lists/UIScroller.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;

namespace {

/// Counts the two hooks the lists override.
class Probe : public Dorva::UIScroller {
    ORRIN_OBJECT(Probe, Dorva::UIScroller)
public:
    int changes = 0;
    int stops = 0;

protected:
    // Ignores the position and counts the calls, so a test can tell that movement was reported.
    void OnPositionChanged(float) override { ++changes; }
    void OnInertiaEnd() override { ++stops; }
};

}  // namespace

ORRIN_DEFINE_TYPE(Probe, "Tests.Probe")

namespace {

RectTransform& RectOf(SceneObject& object) {
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

// A 100 x 100 viewport at the origin (screen points are its local points) over a content 300
// high whose top sits at the viewport's top.
class UIScrollerTest : public Testing::HostFixture {
protected:
    UIScrollerTest() {
        auto* view = new SceneObject("View");
        RectTransform& v = RectOf(*view);
        v.setPivot({0, 0});
        v.setSizeDelta({100, 100});
        auto* c = new SceneObject("Content");
        content = &RectOf(*c);
        content->SetParent(&v, false);
        // Anchor and pivot share the top left corner, so an anchored position of zero means the
        // tops are aligned.
        content->setAnchorMin({0, 1});
        content->setAnchorMax({0, 1});
        content->setPivot({0, 1});
        content->setSizeDelta({100, 300});
        scroller = &view->AddComponent<Probe>();
        scroller->setContent(content);
    }

    // Leaves the drag in progress, so a test can check the held state before it calls Release.
    void Drag(Vector2 from, Vector2 to, InputButton button = InputButton::Left) {
        PointerEventData e;
        e.button = button;
        e.position = from;
        scroller->OnInitializePotentialDrag(e);
        scroller->OnBeginDrag(e);
        e.position = to;
        scroller->OnDrag(e);
    }
    void Release() {
        PointerEventData e;
        scroller->OnEndDrag(e);
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    Probe* scroller = nullptr;
};

}  // namespace

TEST_F(UIScrollerTest, DragsMoveOnlyTheScrollAxisAndOnlyWithThePrimaryButton) {
    Drag({50, 50}, {90, 80});
    EXPECT_TRUE(scroller->dragging());
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 30)) << "the x part is ignored";
    // 1 - 30 / 200 = 0.85.
    EXPECT_NEAR(scroller->normalizedPosition(), 0.85f, 1e-5f);
    Release();
    // Clears any speed left by the first drag, so only the second could move the content.
    scroller->setVelocity(0);
    Drag({50, 50}, {50, 90}, InputButton::Right);
    EXPECT_FALSE(scroller->dragging());
    EXPECT_EQ(y(), 30.0f);
}

TEST_F(UIScrollerTest, PastTheEndElasticStretchesAndSpringsBackWhileClampedStops) {
    Drag({50, 50}, {50, 10});  // 40 below the top
    // The stretch shrinks with distance: 40 * 0.55 / 100 + 1 = 1.22, and (1 - 1 / 1.22) * 100 is
    // about 18, so a pull of 40 moves the content 18.
    EXPECT_NEAR(y(), -(1 - 1 / (40 * 0.55f / 100 + 1)) * 100, 1e-3f);
    Release();
    Frames(15);
    EXPECT_NEAR(y(), 0.0f, 0.05f) << "back at the top within half a second";

    scroller->m_MovementType = Dorva::UIScroller::MovementType::Clamped;
    Drag({50, 50}, {50, 10});
    EXPECT_EQ(y(), 0.0f);
    Release();
    // A negative speed pushes further past the top, where the content already rests.
    scroller->setVelocity(-500);
    Frames(3);
    EXPECT_EQ(y(), 0.0f) << "inertia never carries it out of bounds";
}

TEST_F(UIScrollerTest, AShortContentSpringsBackToItsPivotSide) {
    content->setSizeDelta({100, 50});
    content->setAnchoredPosition({0, 30});
    Frames(30);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
    // A content shorter than the viewport has no range to divide by and reports 0, although a long
    // content at its top reports 1.
    EXPECT_EQ(scroller->normalizedPosition(), 0.0f);
}

TEST_F(UIScrollerTest, AFlickDecaysStopsAndReportsTheEndOnce) {
    // Lets the first frame settle before the count is taken, so its changes are not credited to
    // the flick.
    Frames(1);
    int before = scroller->changes;
    scroller->setVelocity(300);
    Frames(30);
    // Speed falls to 0.135 of itself each second, so 300 becomes 40.5 after 30 frames.
    EXPECT_NEAR(scroller->velocity(), 300 * 0.135f, 0.5f);
    EXPECT_GT(scroller->changes, before);
    EXPECT_EQ(scroller->stops, 0);
    Frames(60);
    // Decay alone would leave about 0.7 after three seconds (300 * 0.135 cubed), so zero shows a
    // cut-off. The whole glide is about 150 units, short of the end at 200, so the bounds play no
    // part.
    EXPECT_EQ(scroller->velocity(), 0.0f);
    EXPECT_EQ(scroller->stops, 1);
    Frames(5);
    EXPECT_EQ(scroller->stops, 1);
}

TEST_F(UIScrollerTest, ANormalizedPositionWithinAHundredthChangesNothing) {
    scroller->setVelocity(50);
    scroller->setNormalizedPosition(1.0f - 0.00004f);  // 0.008 units
    EXPECT_EQ(y(), 0.0f);
    // An ignored change must also leave the speed alone, whereas the real move below resets it to
    // zero.
    EXPECT_EQ(scroller->velocity(), 50.0f);
    scroller->setNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 200.0f, 1e-3f);
    EXPECT_EQ(scroller->velocity(), 0.0f);
    scroller->setNormalizedPosition(std::nanf(""));
    // NaN must not reach the content: it stays where the previous call put it.
    EXPECT_NEAR(y(), 200.0f, 1e-3f);
}
