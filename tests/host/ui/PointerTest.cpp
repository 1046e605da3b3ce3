/*
 * Drives the UI event system with simulated touches, mouse and keys, and checks which objects
 * respond, in what order, and how controls change. A typical test builds a canvas, runs a frame so
 * that everything is laid out, sends input at screen points, then reads click counters, component
 * state or the shared log. Recorder components write to that log, so the order of events across
 * several objects can be compared as one list. Later tests swap in their own input module or input
 * source, or add colliders that compete with the canvas for the same tap. Component types made for
 * the tests are registered at global scope, which is why the unnamed namespace closes and reopens
 * around them.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

#include <string>
#include <vector>

using namespace Orrin;

namespace {

// Writes down every pointer event its object receives.
class Recorder final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IDropHandler {
    ORRIN_OBJECT(Recorder, Behaviour)
public:
    // Not owned, and it has to be set before the first event arrives, because Note writes through
    // it without a check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note(const char* what) { log->push_back(name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // A run of drag events becomes a single entry, so expected logs do not depend on how many
    // steps a drag takes. The run ends when something else is logged, even by another recorder.
    // The empty check comes first because back() needs at least one element.
    void OnDrag(PointerEventData&) override {
        if (log->empty() || log->back() != name + ":drag") {
            Note("drag");
        }
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
};

}  // namespace

#include "host/object/Fields.h"
ORRIN_DEFINE_TYPE(Recorder, "Tests.Recorder")

namespace {

class PointerTest : public UIFixture {
protected:
    // The listener holds the counter by reference, so the counter must live for as long as input
    // can reach the button. The Image is the graphic a ray can hit; the button has no area of its
    // own here.
    Button& MakeButton(SceneObject& parent, Vector2 at, Vector2 size, int& clicks) {
        SceneObject& object = Child(parent, "Button", at, size);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick().AddListener(EventListener<>([&clicks] { ++clicks; }));
        return button;
    }
    // Adds an Image only when the object has none, so that the object can be hit. Recorders made
    // here share the fixture's log, and the name tells their entries apart.
    Recorder& Record(SceneObject& object, const std::string& name) {
        if (!object.GetComponent<Image>()) {
            object.AddComponent<Image>();
        }
        auto& r = object.AddComponent<Recorder>();
        r.log = &log;
        r.name = name;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(PointerTest, ATapClicksAButtonAndACoveredButtonIgnoresIt) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    MakeButton(root, {10, 10}, {100, 50}, clicks);
    Frames(1);
    // The button spans x 10 to 110 and y 10 to 60, so this point is inside it and x 150 is not.
    Tap({50, 30});
    EXPECT_EQ(clicks, 1);
    Tap({150, 30});  // beside it
    EXPECT_EQ(clicks, 1);
    // A later sibling over it takes the tap.
    Child(root, "Cover", {0, 0}, {80, 80}).AddComponent<Image>();
    Frames(1);
    Tap({50, 30});
    EXPECT_EQ(clicks, 1);
    // The cover ends at x 80 and the button at 110, so x 100 reaches the button.
    Tap({100, 30});  // the part still uncovered
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, GraphicsThatTakeNoRaysAndGroupsThatLetThemThroughPassTapsOn) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(root, {10, 10}, {100, 50}, clicks);
    SceneObject& glass = Child(root, "Glass", {0, 0}, {200, 200});
    auto& pane = glass.AddComponent<Image>();
    // The pane is a later sibling lying over the button, so the tap gets through only because the
    // pane is no raycast target.
    pane.setRaycastTarget(false);
    Frames(1);
    Tap({50, 30});
    EXPECT_EQ(clicks, 1);
    pane.setRaycastTarget(true);
    auto& group = glass.AddComponent<CanvasGroup>();
    // The pane is a target again by now, which leaves the group's setting as the one thing letting
    // the tap through.
    group.setBlocksRaycasts(false);
    Tap({50, 30});
    EXPECT_EQ(clicks, 2);
    // A group that switches interaction off silences the button under it.
    auto& own = button.sceneObject().AddComponent<CanvasGroup>();
    own.setInteractable(false);
    Tap({50, 30});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(PointerTest, ReleaseSendsUpThenClickThenExitAndADragSendsUpAndCancelsTheClick) {
    SceneObject& root = MakeCanvas();
    SceneObject& list = Child(root, "List", {0, 0}, {300, 200});
    Record(list, "list");
    SceneObject& item = Child(list, "Item", {10, 10}, {100, 100});
    // The item takes presses and clicks but not drags; its list takes drags.
    auto& image = item.AddComponent<Image>();
    (void)image;
    int clicks = 0;
    item.AddComponent<Button>().onClick().AddListener(EventListener<>([&clicks] { ++clicks; }));
    // Button and recorder sit on the same object and both hear its events, which is why the tap
    // below both counts a click and fills the log.
    auto& r = item.AddComponent<Recorder>();
    r.log = &log;
    r.name = "item";
    Frames(1);
    // Enter and exit reach the list as well as the item, the innermost first. Down, up and click
    // stop at the item, because it handles them.
    Tap({50, 50});
    // The item handles drags too (the recorder), so it is its own drag target.
    EXPECT_EQ(log, (std::vector<std::string>{"item:enter", "list:enter", "item:down", "item:up",
                                             "item:click", "item:exit", "list:exit"}));
    EXPECT_EQ(clicks, 1);

    // Without a drag handler on the item, the list takes the drag: the item hears up and no click.
    item.GetComponent<Recorder>()->setEnabled(false);
    log.clear();
    // The item ends at y 110 and the list at 200, so the finger is lifted over the list alone.
    // That is why the list receives the drop as well as the drag.
    Drag({50, 50}, {50, 150}, 4);
    EXPECT_EQ(clicks, 1);
    std::vector<std::string> expected{"list:enter", "list:begin", "list:drag",
                                      "list:drop",  "list:end",   "list:exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerTest, ADragScrollsAScrollRectAndItSpringsBack) {
    SceneObject& root = MakeCanvas();
    SceneObject& view = Child(root, "View", {20, 20}, {100, 100});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.setHorizontal(false);
    SceneObject& content = Child(view, "Content", {0, 0}, {100, 400});
    RectTransform& rect = RectOf(content);
    // With anchor and pivot both at the top left, an anchored position of zero lines the content's
    // top up with the view's. Scrolling down then shows as a growing y, and the normalized
    // position starts at 1.
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({0, 1});
    rect.setPivot({0, 1});
    rect.setAnchoredPosition({0, 0});
    scroll.setContent(&rect);
    Frames(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3f);
    // The finger travels 80 units upwards. The check asks only for more than 40, so it does not
    // depend on how much of the travel is spent before the drag begins.
    Drag({70, 30}, {70, 110}, 8);
    float moved = rect.anchoredPosition().y;
    EXPECT_GT(moved, 40);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0);
    // Pulled past the top, it springs back within about its elasticity.
    Drag({70, 110}, {70, 20}, 4);
    Frames(30);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 1.0f);
}

TEST_F(PointerTest, AToggleGroupKeepsOneOn) {
    SceneObject& root = MakeCanvas();
    auto& group = Child(root, "Group", {0, 0}, {300, 100}).AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 80 wide and start at x 10, 110 and 210, so a tap at x 150 lands on the
        // second one.
        SceneObject& t = Child(group.sceneObject(), "Toggle", {10.0f + 100 * i, 10}, {80, 80});
        t.AddComponent<Image>();
        auto& toggle = t.AddComponent<Toggle>();
        toggle.setGroup(&group);
        // The index is copied because the loop variable is gone when the listener runs; the list
        // is shared by reference so that all changes fall into one order.
        toggle.onValueChanged().AddListener(EventListener<bool>(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(&toggle);
    }
    toggles[0]->setIsOn(true);
    Frames(1);
    // Drops whatever switching on the first toggle reported, leaving just the changes caused by
    // the tap.
    changes.clear();
    Tap({150, 50});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // Tapping the one that is on cannot switch the last one off.
    Tap({150, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    group.setAllowSwitchOff(true);
    Tap({150, 50});
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(PointerTest, TwoFingersPressTwoButtonsAtOnce) {
    SceneObject& root = MakeCanvas();
    int left = 0, right = 0;
    Button& a = MakeButton(root, {0, 0}, {100, 100}, left);
    Button& b = MakeButton(root, {200, 0}, {100, 100}, right);
    Frames(1);
    // Press runs a frame itself, so the state can be checked right after it. The second argument
    // is the finger's id, and each finger keeps its own pressed object.
    Press({50, 50}, 0);
    Press({250, 50}, 1);
    EXPECT_TRUE(a.isPointerDown());
    EXPECT_TRUE(b.isPointerDown());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    // Lifting finger 1 clicks the button it pressed and leaves the other button held by finger 0.
    Release({250, 50}, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(a.isPointerDown());
    Release({50, 50}, 0);
    EXPECT_EQ(left, 1);
}

TEST_F(PointerTest, ADisabledRaycasterSilencesItsCanvas) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    MakeButton(root, {0, 0}, {100, 100}, clicks);
    Frames(1);
    // The raycaster sits on the canvas root. With it disabled, the graphics below are not found by
    // a tap, though the button itself is still enabled.
    root.GetComponent<GraphicRaycaster>()->setEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(PointerTest, ASliderFollowsTheFingerAlongItsTrack) {
    SceneObject& root = MakeCanvas();
    SceneObject& track = Child(root, "Slider", {0, 100}, {200, 20});
    track.AddComponent<Image>();
    auto& slider = track.AddComponent<Slider>();
    SceneObject& area = Child(track, "Area", {0, 0}, {200, 20});
    SceneObject& handle = Child(area, "Handle", {0, 0}, {10, 20});
    handle.AddComponent<Image>();
    RectOf(handle).setPivot({0.5f, 0.5f});
    RectOf(handle).setSizeDelta({10, 0});
    slider.setHandleRect(&RectOf(handle));
    // Starts outside the slider's range, so a matching value later shows that the listener really
    // ran.
    float reported = -1;
    slider.onValueChanged().AddListener(
        EventListener<float>([&reported](float v) { reported = v; }));
    Frames(1);
    // The track is 200 wide and starts at x 0, so x 150 gives 150 / 200 = 0.75. The drag below
    // ends at x 50, which gives 0.25.
    Tap({150, 110});
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    EXPECT_NEAR(reported, 0.75f, 0.01f);
    Drag({150, 110}, {50, 110}, 4);
    EXPECT_NEAR(slider.value(), 0.25f, 0.02f);
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    // Whole numbers round 2.6 to 3, and on a range of 0 to 10 that is 0.3 normalized.
    slider.setValue(2.6f);
    EXPECT_EQ(slider.value(), 3.0f);
    EXPECT_NEAR(slider.normalizedValue(), 0.3f, 1e-5f);
}

TEST_F(PointerTest, ArrowKeysMoveTheSelectionAndReturnSubmitsIt) {
    SceneObject& root = MakeCanvas();
    int left = 0, right = 0;
    Button& a = MakeButton(root, {0, 0}, {100, 100}, left);
    Button& b = MakeButton(root, {200, 0}, {100, 100}, right);
    Frames(1);
    // The arrow key needs a selection to start from. Right moves it to the second button, and
    // Return then clicks whatever is selected.
    a.Select();
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &a.sceneObject());
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::Return}) {
        // Press and release each get a frame of their own, so the module sees the key go down
        // before it comes up.
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Frames(1);
    }
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &b.sceneObject());
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
}

TEST_F(PointerTest, TheMouseClicksWhenNoFingerIsDownAndItsWheelScrolls) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    MakeButton(root, {0, 0}, {100, 100}, clicks);
    SceneObject& view = Child(root, "View", {150, 0}, {100, 100});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.setHorizontal(false);
    scroll.setMovementType(ScrollRect::MovementType::Clamped);
    // Three notches at 10 units each move the content by 30. The content is 300 high in a view of
    // 100, so it could travel 200 and the clamp does not interfere with that first scroll.
    scroll.setScrollSensitivity(10);
    SceneObject& content = Child(view, "Content", {0, 0}, {100, 300});
    RectTransform& rect = RectOf(content);
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({0, 1});
    rect.setPivot({0, 1});
    rect.setAnchoredPosition({0, 0});
    scroll.setContent(&rect);
    Frames(1);
    Input::MoveMouse({50, 50});
    Frames(1);
    Input::PressMouseButton(0);
    Frames(1);
    Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // Without an argument the question is about the mouse, which still rests over the button.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    // The wheel acts on what lies under the mouse, so the mouse has to move over the view first.
    Input::MoveMouse({200, 50});
    Input::ScrollMouse({0, -3});
    Frames(1);
    EXPECT_NEAR(rect.anchoredPosition().y, 30, 0.01f);
    Input::ScrollMouse({0, 50});  // clamped at the top
    Frames(1);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 0.01f);
}

}  // namespace

#include "host/ui/StandaloneInputModule.h"

namespace {

// Keeps the touch records of each frame's touch pass, as a module for gestures does.
class CachingModule final : public StandaloneInputModule {
    ORRIN_OBJECT(CachingModule, StandaloneInputModule)
public:
    // Borrowed pointers to the module's records; the cache does not own them and refills with each
    // touch pass.
    std::vector<PointerEventData*> cache;

protected:
    bool ProcessTouchEvents() override {
        // Has to come before the base call, because that pass calls ProcessPress, which fills the
        // cache. Clearing afterwards would throw away the records just gathered.
        cache.clear();
        return StandaloneInputModule::ProcessTouchEvents();
    }
    void ProcessPress(PointerEventData& data, bool pressed, bool released) override {
        if (data.pointerId >= 0) {  // fingers only: the mouse's records stay its own
            cache.push_back(&data);
        }
        // The base does the real press and release work. Without this call the button would not be
        // clicked.
        StandaloneInputModule::ProcessPress(data, pressed, released);
    }
};

}  // namespace

ORRIN_DEFINE_TYPE(CachingModule, "Tests.CachingModule")

namespace {

TEST_F(PointerTest, TheRecordOfAFingerLiftedThisFrameLastsUntilTheNextFrame) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    MakeButton(root, {0, 0}, {100, 100}, clicks);
    SceneObject& events = EventSystem::current()->sceneObject();
    // Only one module should handle the touches, so the existing one is switched off. It is looked
    // up before the caching module is added, since that one is a StandaloneInputModule too.
    events.GetComponent<StandaloneInputModule>()->setEnabled(false);
    auto& module = events.AddComponent<CachingModule>();
    Frames(1);
    Press({50, 50});
    // The release is queued directly and followed by exactly one frame, so the checks below look
    // at the very frame in which the finger was lifted.
    Input::ReleaseTouch(0, {50, 50});
    Frames(1);
    ASSERT_EQ(clicks, 1);
    // Released and forgotten by the module, the record is still there to read this frame.
    ASSERT_EQ(module.cache.size(), 1u);
    EXPECT_EQ(module.cache[0]->pointerId, 0);
    EXPECT_EQ(module.GetLastPointerEventData(0), nullptr);
    // No finger is left, so this frame's pass clears the cache and adds nothing.
    Frames(1);
    EXPECT_TRUE(module.cache.empty());
}

}  // namespace

#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/ui/PhysicsRaycaster.h"

namespace {

TEST_F(PointerTest, ACameraWithAPhysicsRaycasterLetsCollidersTakeTapsOnTheirLayers) {
    MakeCanvas();
    // Takes the first camera there is, so at least one must exist by now. Taps reach the colliders
    // through the raycaster added to it.
    SceneObject& eye = Camera::allCameras().front()->sceneObject();
    auto& raycaster = eye.AddComponent<PhysicsRaycaster>();
    auto* near = new SceneObject("Near");
    near->transform().setPosition({0, 0, 5});
    near->AddComponent<BoxCollider>();
    auto* far = new SceneObject("Far");
    far->transform().setPosition({0, 0, 9});
    // The far box is larger but lies behind the near one on the same line of sight, so only
    // distance decides which of them takes the tap.
    far->transform().setLocalScale({4, 4, 1});
    far->AddComponent<BoxCollider>();
    for (SceneObject* o : {near, far}) {
        // The recorder is added directly and not through Record, because the collider is what gets
        // hit and no Image is wanted.
        auto& r = o->AddComponent<Recorder>();
        r.log = &log;
        r.name = o->name();
    }
    Frames(1);
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"Near:enter", "Near:down", "Near:up", "Near:click",
                                             "Near:exit"}));
    // A layer the event mask leaves out is passed through to what lies behind it.
    log.clear();
    near->setLayer(3);
    // Sets every bit but the third. The near box is now on that layer and is skipped, while the
    // far box keeps its own layer and is still hit.
    raycaster.setEventMask(~(1 << 3));
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"Far:enter", "Far:down", "Far:up", "Far:click",
                                             "Far:exit"}));
}

}  // namespace

#include "host/ui/Scrollbar.h"

namespace {

TEST_F(PointerTest, AScrollbarHidesWhileTheContentFitsAndGivesItsRoomBack) {
    SceneObject& root = MakeCanvas();
    SceneObject& area = Child(root, "Scroll", {20, 20}, {120, 100});
    auto& scroll = area.AddComponent<ScrollRect>();
    scroll.setHorizontal(false);
    SceneObject& view = Child(area, "View", {0, 0}, {0, 0});
    RectTransform& viewRect = RectOf(view);
    // Anchored to all of its parent with zero offsets, the view fills the scroll area. A later
    // change of its right offset can then only come from the scrollbar taking room.
    viewRect.setAnchorMin({0, 0});
    viewRect.setAnchorMax({1, 1});
    viewRect.setOffsetMin({0, 0});
    viewRect.setOffsetMax({0, 0});
    view.AddComponent<Image>();
    SceneObject& content = Child(view, "Content", {0, 0}, {100, 60});
    RectTransform& contentRect = RectOf(content);
    contentRect.setAnchorMin({0, 1});
    contentRect.setAnchorMax({0, 1});
    contentRect.setPivot({0, 1});
    contentRect.setAnchoredPosition({0, 0});
    SceneObject& bar = Child(area, "Bar", {100, 0}, {20, 100});
    bar.AddComponent<Image>();
    auto& scrollbar = bar.AddComponent<Scrollbar>();
    scroll.setViewport(&viewRect);
    scroll.setContent(&contentRect);
    scroll.setVerticalScrollbar(&scrollbar);
    scroll.setVerticalScrollbarSpacing(4);
    scroll.setVerticalScrollbarVisibility(
        ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    // The content is 60 high in a view of 100, so there is nothing to scroll and the bar goes
    // away.
    Frames(2);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FLOAT_EQ(viewRect.offsetMax().x, 0);
    contentRect.setSizeDelta({100, 300});
    Frames(2);
    EXPECT_TRUE(bar.activeSelf());
    // The bar's width of 20 plus the spacing of 4 is taken from the view's right edge.
    EXPECT_FLOAT_EQ(viewRect.offsetMax().x, -24);
    // Permanent again: the bar stays whatever the content.
    scroll.setVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::Permanent);
    // Far shorter than the view, so under the automatic setting the bar would have been hidden.
    contentRect.setSizeDelta({100, 10});
    Frames(2);
    EXPECT_TRUE(bar.activeSelf());
}

}  // namespace

#include "host/physics/BoxCollider2D.h"
#include "host/ui/BaseInput.h"
#include "host/ui/Physics2DRaycaster.h"
#include "host/ui/StandaloneInputModule.h"

namespace {

TEST_F(PointerTest, FlatCollidersTakeTapsThroughA2DRaycasterNearestFirst) {
    MakeCanvas();
    SceneObject& eye = Camera::allCameras().front()->sceneObject();
    auto& raycaster = eye.AddComponent<Physics2DRaycaster>();
    auto* near = new SceneObject("Near");
    near->transform().setPosition({0, 0, 5});
    auto& shape = near->AddComponent<BoxCollider2D>();
    auto* far = new SceneObject("Far");
    far->transform().setPosition({0, 0, 9});
    // Flat boxes still take their distance from the z position of their object: 5 for the near one
    // and 9 for this one. The size of 8 matters only once the near box is moved aside.
    far->AddComponent<BoxCollider2D>().setSize({8, 8});
    for (SceneObject* o : {near, far}) {
        auto& r = o->AddComponent<Recorder>();
        r.log = &log;
        r.name = o->name();
    }
    Frames(1);
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"Near:enter", "Near:down", "Near:up", "Near:click",
                                             "Near:exit"}));
    // Moved off the ray by its offset, the near box lets the tap through; so does a layer
    // the mask leaves out.
    log.clear();
    shape.setOffset({3, 0});
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    ASSERT_FALSE(log.empty());
    // Entry 0 is the enter event, so the press stands at index 1.
    EXPECT_EQ(log[1], "Far:down");
    log.clear();
    // The near box is still shifted off the ray, so with this one masked out nothing is left to
    // hit.
    far->setLayer(4);
    raycaster.setEventMask(~(1 << 4));
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, CollidersInFrontOfACameraCanvasBlockItsGraphicsWhenAsked) {
    auto* eye = new SceneObject("UICamera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(10);
    SceneObject& root = MakeCanvas();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    // The canvas plane lies 10 units from the camera, and the boxes at 5 and 6 are both in front
    // of it.
    canvas->setPlaneDistance(10);
    int clicks = 0;
    MakeButton(root, {0, 0}, {kWidth, kHeight}, clicks);
    auto* flat = new SceneObject("Flat");
    flat->transform().setPosition({0, 0, 5});
    flat->AddComponent<BoxCollider2D>();
    auto* solid = new SceneObject("Solid");
    solid->transform().setPosition({0, 0, 6});
    solid->AddComponent<BoxCollider>();
    solid->SetActive(false);
    auto* raycaster = root.GetComponent<GraphicRaycaster>();
    Frames(2);
    const Vector2 centre{kWidth / 2.0f, kHeight / 2.0f};
    // The expected clicks add up from case to case: a blocked tap repeats the previous number and
    // one that gets through raises it by one. The cases therefore depend on their order.
    struct Case {
        GraphicRaycaster::BlockingObjects blocking;
        bool solidOn;
        int clicksAfter;
    };
    using B = GraphicRaycaster::BlockingObjects;
    const Case cases[] = {
        {B::None, false, 1},    // colliders do not count
        {B::TwoD, false, 1},    // the flat box blocks
        {B::ThreeD, false, 2},  // a flat box is no solid
        {B::ThreeD, true, 2},   // the solid one blocks
        {B::All, false, 2},
    };
    for (const Case& c : cases) {
        raycaster->setBlockingObjects(c.blocking);
        solid->SetActive(c.solidOn);
        Frames(1);
        Tap(centre);
        // Prints the blocking mode on failure, since all cases share this one check.
        EXPECT_EQ(clicks, c.clicksAfter) << static_cast<int>(c.blocking);
    }
    // Off the blocking layers, nothing blocks.
    raycaster->setBlockingMask(0);
    Tap(centre);
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerTest, AColliderJustBehindACameraCanvasDoesNotBlockIt) {
    // Distances count from the camera, not from its near plane: a flat box a little behind
    // the canvas (less than the near-clip distance) is behind its graphics.
    auto* eye = new SceneObject("UICamera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(10);
    camera.setNearClipPlane(1);
    SceneObject& root = MakeCanvas();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    canvas->setPlaneDistance(10);
    int clicks = 0;
    MakeButton(root, {0, 0}, {kWidth, kHeight}, clicks);
    auto* flat = new SceneObject("Flat");
    // Measured from the camera the box is at 10.5, behind the canvas at 10. Measured from the near
    // plane at 1 it would come out as 9.5 and seem to be in front.
    flat->transform().setPosition({0, 0, 10.5f});
    flat->AddComponent<BoxCollider2D>().setSize({100, 100});
    root.GetComponent<GraphicRaycaster>()->setBlockingObjects(
        GraphicRaycaster::BlockingObjects::TwoD);
    Frames(2);
    const Vector2 centre{kWidth / 2.0f, kHeight / 2.0f};
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // In front of the canvas by as little, it blocks.
    flat->transform().setPosition({0, 0, 9.5f});
    Frames(1);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

// Pointers from somewhere other than the platform: one finger resting on a point.
class RestingFinger final : public BaseInput {
    ORRIN_OBJECT(RestingFinger, BaseInput)
public:
    Vector2 at;
    int frames = 0;  // down on the first frame, held, up on the third
    // One touch while frames is 1 to 3, none at 0 or from 4 on. The counter does not advance by
    // itself; the test sets it before each frame.
    int touchCount() const override { return frames > 0 && frames <= 3 ? 1 : 0; }
    // The index is ignored because there is at most one touch. The finger keeps the same id
    // through all three phases, so they belong to one press.
    Touch GetTouch(int) const override {
        Touch t;
        t.fingerId = 7;
        t.position = at;
        t.phase = frames == 1 ? TouchPhase::Began
                              : (frames == 3 ? TouchPhase::Ended : TouchPhase::Stationary);
        return t;
    }
};

}  // namespace

ORRIN_DEFINE_TYPE(RestingFinger, "Tests.RestingFinger")

namespace {

TEST_F(PointerTest, AnInputModuleReadsPointersFromItsInputOverride) {
    SceneObject& root = MakeCanvas();
    int clicks = 0;
    MakeButton(root, {10, 10}, {50, 50}, clicks);
    auto* module = static_cast<StandaloneInputModule*>(
        EventSystem::current()->sceneObject().GetComponent<StandaloneInputModule>());
    auto& finger = module->sceneObject().AddComponent<RestingFinger>();
    finger.at = {30, 30};
    // The plain input is added at first use, and is not the override.
    EXPECT_EQ(&module->input().type(), &BaseInput::StaticType());
    module->setInputOverride(&finger);
    EXPECT_EQ(&module->input(), &finger);
    Frames(1);  // laid out before the finger comes
    // Steps through began, stationary, ended and no touch at all. The single click comes from the
    // release on the third frame.
    for (int i = 1; i <= 4; ++i) {
        finger.frames = i;
        Frames(1);
    }
    EXPECT_EQ(clicks, 1);
    // Once the override is gone the platform's input counts again.
    Object::DestroyImmediate(&finger);
    EXPECT_EQ(&module->input().type(), &BaseInput::StaticType());
}

}  // namespace

#include "host/ui/InputField.h"
#include "host/ui/Text.h"

namespace {

// Typing and a mouse from somewhere other than the platform.
class ScriptedKeys final : public BaseInput {
    ORRIN_OBJECT(ScriptedKeys, BaseInput)
public:
    // Handed out again on every query until the test clears it, so it must be emptied after one
    // frame or the field would receive the same letters again.
    std::string typed;
    std::string composition;
    bool backspace = false;
    bool mouse = true;
    std::string inputString() const override { return typed; }
    std::string compositionString() const override { return composition; }
    // Reports the key as newly pressed for as long as the flag is set, so the flag too may stay up
    // for one frame only. Other keys are never down.
    bool GetKeyDown(KeyCode key) const override { return backspace && key == KeyCode::Backspace; }
    bool mousePresent() const override { return mouse; }
};

}  // namespace

ORRIN_DEFINE_TYPE(ScriptedKeys, "Tests.ScriptedKeys")

namespace {

TEST_F(PointerTest, AnInputOverrideTypesComposesAndHidesTheMouse) {
    SceneObject& root = MakeCanvas();
    SceneObject& box = Child(root, "Field", {10, 100}, {200, 40});
    box.AddComponent<Image>();
    auto& field = box.AddComponent<InputField>();
    field.setTextComponent(&Child(box, "Text", {0, 0}, {200, 40}).AddComponent<Text>());
    auto* module = EventSystem::current()->sceneObject().GetComponent<StandaloneInputModule>();
    auto& keys = module->sceneObject().AddComponent<ScriptedKeys>();
    module->setInputOverride(&keys);
    Frames(1);
    // Touch methods are not overridden here, so the tap still arrives from the platform and gives
    // the field its focus.
    Tap({50, 120});
    ASSERT_TRUE(field.isFocused());
    // The platform types nothing here: all of it comes through the override.
    keys.typed = "ab";
    // Text still being composed appears in the label but is not yet part of the field's value,
    // hence "abzh" on screen and "ab" in the field.
    keys.composition = "zh";
    Frames(1);
    keys.typed.clear();
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(field.textComponent()->text(), "abzh");
    // The composition ends before the backspace, so the key removes the typed "b".
    keys.composition.clear();
    keys.backspace = true;
    Frames(1);
    keys.backspace = false;
    EXPECT_EQ(field.text(), "a");

    // Without a mouse present, the platform's mouse clicks nothing.
    int clicks = 0;
    MakeButton(root, {300, 10}, {50, 50}, clicks);
    // The platform's mouse still moves and presses below, but the module ignores it while the
    // override says that no mouse is present.
    keys.mouse = false;
    Frames(1);
    Input::MoveMouse({320, 30});
    Input::PressMouseButton(0);
    Frames(1);
    Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    keys.mouse = true;
    // The mouse has not moved since, so it is still at a point inside the button, and the same
    // press now counts.
    Input::PressMouseButton(0);
    Frames(1);
    Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
