// Hiding by layer, the layer helper, sort keys read from templates, and native typed views.
#include "ViewsFixture.h"

#include "host/object/LayerMask.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/SortingLayer.h"
#include "host/ui/GraphicRaycaster.h"
#include "ui/views/LayerUtil.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"
#include "ui/widgets/lists/UITableView.h"

namespace Dorva::Testing {
namespace {

// Each case drives the views through scripts or typed calls on the root, then reads the result
// from the native scene object or view, so the two sides are checked against each other.
class ViewHidingTest : public ViewsFixture {
protected:
    // The flag lets TryGet find a view that is closed but kept, which the hiding case needs
    // because it asks for the lobby after closing it. The result is dereferenced unchecked, so
    // ident must name a view that was opened and not destroyed.
    Orrin::SceneObject& ObjectOf(const std::string& ident) {
        return *Root().TryGet(ident, true)->view->gameObject();
    }
};

TEST_F(ViewHidingTest, HidingByLayerMovesTheTreeAndSwitchesPointerHits) {
    BootViews();
    int ui = Orrin::LayerMask::NameToLayer("UI");
    int hidden = Orrin::LayerMask::NameToLayer("UIHideView");
    // A negative number would mean that the project defines no such layer. The test stops here
    // rather than storing that number in the root below.
    ASSERT_GE(ui, 0);
    ASSERT_GE(hidden, 0);
    // Mode and layer are set before the close, which is the call that applies them.
    Root().m_InvisibleMode = InvisibleMode::SetLayer;
    Root().m_InvisibleLayer = hidden;
    Lua("lobby = root:Open(Lobby); root:Close(Lobby)");
    Orrin::SceneObject& lobby = ObjectOf("Lobby");
    // In this mode a closed view stays active, so activeSelf cannot tell whether it is hidden; the
    // layer does.
    EXPECT_TRUE(lobby.activeSelf());
    EXPECT_EQ(lobby.layer(), hidden);
    // The child is checked as well as the view's own object, because the layer change has to reach
    // the whole tree.
    EXPECT_EQ(lobby.transform().Find("Play")->sceneObject().layer(), hidden);
    // The object is still active, so its raycaster has to be switched off separately to stop it
    // from taking taps.
    EXPECT_FALSE(lobby.GetComponent<Orrin::GraphicRaycaster>()->enabled());
    Lua("root:Open(Lobby)");
    EXPECT_EQ(lobby.layer(), ui);
    EXPECT_EQ(lobby.transform().Find("Play")->sceneObject().layer(), ui);
    EXPECT_TRUE(lobby.GetComponent<Orrin::GraphicRaycaster>()->enabled());
}

TEST_F(ViewHidingTest, TheLayerHelperLeavesACachedSubtreeAlone) {
    BootViews();
    Lua("lobby = root:Open(Lobby)");
    Orrin::SceneObject& lobby = ObjectOf("Lobby");
    Orrin::SceneObject& play = lobby.transform().Find("Play")->sceneObject();
    int cache = Orrin::LayerMask::NameToLayer("UICache");
    play.setLayer(cache);
    // The call starts at an object that is itself on the cache layer, and it must leave that layer
    // in place.
    LayerUtil::SetLayer(&play, "UI");
    EXPECT_EQ(play.layer(), cache);
    // The same child does change when the call starts at the lobby: its cache layer gives way to
    // Default, which is layer 0.
    LayerUtil::SetLayer(&lobby, "Default");
    EXPECT_EQ(play.layer(), 0);
    LayerUtil::SetLayer(nullptr, "UI");
    // The cast gives the null pointer the Transform type. Both null calls must return normally,
    // and a null transform counts as not hidden.
    EXPECT_FALSE(LayerUtil::IsUIHide(static_cast<Orrin::Transform*>(nullptr)));
    // A third layer is never touched by hiding.
    LayerUtil::SetUIInactive(&lobby.transform(), true);
    EXPECT_EQ(lobby.layer(), 0);
    // An unknown layer name raises a script error. pcall turns it into ok = false, so the chunk
    // itself still finishes.
    Lua("ok = pcall(Dorva.LayerUtil.SetLayer, lobby.gameObject, 'NoSuchLayer')");
    EXPECT_EQ(Eval("ok"), "false");
}

TEST_F(ViewHidingTest, SortKeysComeFromTheTemplatesCanvasAndEchelon) {
    // The three values differ from each other and from zero, so a key read from the wrong
    // component or left at its default shows up below.
    AddTemplate("Guide",
                R"({"name": "Guide", "layer": 5, "components": [
                  {"type": "Orrin.RectTransform"}, {"type": "UIEchelon", "echelon": 3},
                  {"type": "Orrin.UI.Canvas", "sortingLayerID": 4, "sortingOrder": 7}]})");
    BootViews();
    Lua("Guide = ViewClass('Guide', 'UI/Guide'); root:Open(Guide); root:Open(Bag)");
    const UIView& guide = *Root().TryGet(std::string("Guide"), false)->view;
    // The client defines the six sorting layers in order, so "Guide" has the id 4.
    ASSERT_EQ(Orrin::SortingLayer::IDToName(4), "Guide");
    EXPECT_EQ(guide.sortLayer, 4);
    EXPECT_EQ(guide.order, 7);
    EXPECT_EQ(guide.echelon, 3);
    const UIView& bag = *Root().TryGet(std::string("Bag"), false)->view;
    // The bag ends with zero for both keys, which places it below any view with a higher sorting
    // layer.
    EXPECT_EQ(bag.sortLayer, 0);
    EXPECT_EQ(bag.order, 0);
    // The bag was opened last but still lies lower: the guide's sorting layer 4 outranks 0, and
    // the order of opening does not override that.
    EXPECT_GT(ObjectOf("Guide").transform().GetSiblingIndex(),
              ObjectOf("Bag").transform().GetSiblingIndex());
}

TEST_F(ViewHidingTest, ClosingAViewClosesTheViewsOfARootInsideIt) {
    // The child object carries a view root of its own, so a view opened there belongs to that
    // inner root and not to the outer one.
    AddTemplate("Shell", R"({"name": "Shell", "layer": 5, "components": [
      {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
      "children": [{"name": "Inner", "layer": 5, "components": [
        {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
        {"type": "Dorva.UIViewRoot"}]}]})");
    BootViews();
    // The log is emptied after both opens, so it holds just the hooks that the close of the shell
    // sets off.
    Lua("Shell = ViewClass('Shell', 'UI/Shell'); shell = root:Open(Shell)\n"
        "inner = shell.transform:Find('Inner').sceneObject:GetComponent(Dorva.UIViewRoot)\n"
        "inner:Open(Popup); log = {}\n"
        "root:Close(Shell)");
    EXPECT_EQ(Eval("inner:Exists(Popup)"), "false");
    // The inner popup is closed but not destroyed: it is missing from the plain query and found
    // once hidden views are included.
    EXPECT_EQ(Eval("inner:Exists(Popup, true)"), "true");
    // The shell finishes its three hooks before the first hook of the popup runs, so a view inside
    // must not count on being told first.
    EXPECT_EQ(LogFrom(0),
              "Shell.OnFocusChanged(false) Shell.OnClosed Shell.OnDisappear "
              "Popup.OnFocusChanged(false) Popup.OnClosed Popup.OnDisappear");
}

TEST_F(ViewHidingTest, ACanvasOnAnUnknownSortingLayerAbandonsTheOpen) {
    AddTemplate("Odd", R"({"name": "Odd", "layer": 5, "components": [
      {"type": "Orrin.RectTransform"}, {"type": "Orrin.UI.Canvas", "sortingLayerID": 99}]})");
    BootViews();
    // root.Open is passed as a plain function, so root is given again as its self argument.
    Lua("Odd = ViewClass('Odd', 'UI/Odd'); ok, message = pcall(root.Open, root, Odd)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("message").find("is not in the view sort table"), std::string::npos);
    // OnCreated has already run when the sort keys are read. The failure therefore comes after
    // that hook and before any opening hook.
    EXPECT_EQ(LogFrom(0), "Odd.OnCreated");
    // The object made for the failed open must be gone from the scene.
    EXPECT_EQ(Orrin::SceneObject::Find("Odd(Clone)"), nullptr);
    // The entity stays listed, still opening, as when a template does not load.
    EXPECT_EQ(Eval("root:Exists(Odd)"), "true");
}

/// A view written natively, opened by its type.
class NativePanel final : public UIView {
public:
    // The template is shared with the scripted bag, but a native view is looked up by its C++
    // type, so the two remain separate views.
    std::string prefabPath() const override { return "UI/Bag"; }
    // The counters belong to the object, so a count of 2 shows that the same instance was opened
    // twice and not replaced by a new one.
    void OnOpened() override { ++opened; }
    void OnClosed() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

// A second type is needed because the paired calls take one view to open and another to close or
// push.
class NativeCover final : public UIView {
public:
    std::string prefabPath() const override { return "UI/Lobby"; }
};

TEST_F(ViewHidingTest, NativeViewsOpenCloseAndGoBackByType) {
    BootViews();
    NativePanel& panel = Root().Open<NativePanel>();
    EXPECT_EQ(panel.opened, 1);
    EXPECT_TRUE(Root().Exists<NativePanel>());
    // The first type is opened, and the second is closed and remembered as the view to go back to.
    Root().OpenAndPush<NativeCover, NativePanel>();
    EXPECT_FALSE(Root().Exists<NativePanel>());
    EXPECT_EQ(panel.closed, 1);
    UIView* back = Root().CloseAndBack<NativeCover>();
    // Going back reopens the very object that was pushed, which is why the panel reference is
    // still usable and its count rises from 1 to 2.
    EXPECT_EQ(back, &panel);
    EXPECT_EQ(panel.opened, 2);
    EXPECT_TRUE(Root().IsOnTop(ViewKey::Of(ViewType::Of<NativePanel>())));
    // True destroys the view instead of hiding it, so even the query that includes hidden views
    // finds nothing. The panel reference must not be used after this.
    Root().Close<NativePanel>(true);
    EXPECT_FALSE(Root().Exists<NativePanel>(true));
}

TEST_F(ViewHidingTest, TypedFormsCloseOpenToggleAndPushWithTheirDefaults) {
    BootViews();
    // Open or close: open, hide, then the same object again.
    Root().OpenOrClose<NativePanel>();
    NativePanel* panel = Root().Get<NativePanel>();
    ASSERT_NE(panel, nullptr);
    Root().OpenOrClose<NativePanel>();
    EXPECT_FALSE(Root().Exists<NativePanel>());
    EXPECT_TRUE(Root().Exists<NativePanel>(true)) << "hidden, not destroyed";
    Root().OpenOrClose<NativePanel>(UIStyle::Get(true, false, false), false);
    // Equal pointers show that the hidden view was reopened and not built a second time.
    EXPECT_EQ(Root().Get<NativePanel>(), panel);
    EXPECT_TRUE(Root().IsFocused<NativePanel>());
    EXPECT_TRUE(Root().IsOnTop<NativePanel>());

    // Open and close: the closed view is kept unless told otherwise.
    NativeCover& cover = Root().OpenAndClose<NativeCover, NativePanel>();
    EXPECT_TRUE(Root().Exists<NativePanel>(true));
    EXPECT_FALSE(Root().IsFocused<NativePanel>());
    EXPECT_FALSE(Root().IsOnTop<NativePanel>()) << "not running";
    EXPECT_EQ(Root().Get<NativeCover>(), &cover);

    // The asynchronous form with a callback destroys by default, and hands over the view
    // once its template has loaded.
    NativePanel* seen = nullptr;
    Root().OpenAndCloseAsync<NativePanel, NativeCover>(
        [&seen](NativePanel& opened) { seen = &opened; });
    EXPECT_FALSE(Root().Exists<NativeCover>(true)) << "destroyed at once";
    Frames(3);
    // The panel was only hidden before, so the asynchronous open hands back the existing object.
    EXPECT_EQ(seen, panel);

    // Open or close, asynchronously: the close calls back at once.
    int calls = 0;
    // The panel is open, so this call takes the closing branch. False keeps the view, and the
    // count is checked before any frame has run.
    Root().OpenOrCloseAsync<NativePanel>(false, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Root().Exists<NativePanel>(true));
    // Now the panel is closed, so the same call opens it; frames are run before the callback is
    // counted, which takes calls from 1 to 2.
    Root().OpenOrCloseAsync<NativePanel>([&calls] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Root().Exists<NativePanel>());

    // Push with the (destroy) form: the pushed view is kept and comes back.
    NativePanel& again = Root().Open<NativePanel>();
    Root().OpenAndPush<NativeCover, NativePanel>(false);
    EXPECT_TRUE(Root().Exists<NativePanel>(true));
    EXPECT_EQ(Root().CloseAndBack<NativeCover>(), &again);

    // A routine form makes the entity and waits for its caller to run it.
    Orrin::Routine routine = Root().OpenAsyncRoutine<NativeCover>(std::shared_ptr<UIContext>());
    // Running frames alone must not advance the open, since nothing has started the routine.
    Frames(3);
    EXPECT_FALSE(Root().IsOnTop<NativeCover>()) << "not running until started";
    // The panel came back through CloseAndBack and is open, so this call closes it at once. True
    // also destroys it, and the optional comes back empty.
    EXPECT_FALSE(Root().OpenOrCloseAsyncRoutine<NativePanel>(true).has_value())
        << "a close has no routine";
    EXPECT_FALSE(Root().Exists<NativePanel>(true));
    // With the panel gone the same function takes the opening branch and returns a routine, which
    // is not started here.
    EXPECT_TRUE(Root().OpenOrCloseAsyncRoutine<NativePanel>(false).has_value());
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

/// Records the table view's hooks.
class TableHooks final : public UIView {
public:
    std::string prefabPath() const override { return "UI/Bag"; }
    // A missing cell or table leaves a visible mark in the text instead of being dereferenced:
    // data "a" with no cell becomes "init:a(no cell) ".
    void OnTableViewCellInit(Orrin::Component* table, Orrin::Component* cell,
                             const Orrin::Value& data) override {
        seen += "init:" + data.AsString() + (cell ? "" : "(no cell)") + (table ? " " : "? ");
    }
    void OnTableViewSelected(Orrin::Component*, const Orrin::Value& data) override {
        seen += "selected:" + data.AsString() + " ";
    }
    void OnTableViewCellClick(Orrin::Component*, Orrin::Component*, Orrin::SceneObject* target,
                              const Orrin::Value& data) override {
        seen += "click:" + data.AsString() + (target ? "" : "(no target)") + " ";
    }
    // Entries are appended in the order the hooks run and each ends with a space, so one
    // comparison checks calls, order and arguments, including the trailing space.
    std::string seen;
};

TEST_F(ViewHidingTest, ATableViewsCellSelectionAndClickEventsReachTheViewsHooks) {
    BootViews();
    TableHooks& view = Root().Open<TableHooks>();
    auto* object = new Orrin::SceneObject("table");
    auto& table = object->AddComponent<UITableView>();
    // Binding connects the table's events to the view's hooks, so it has to come before the
    // raises; without it the text would stay empty.
    view.BindEvents({Orrin::Ref<Orrin::Component>(&table)});
    // The events are raised by hand, so no rows need to be built. The null cell also shows that
    // the binding passes a null through to the hook.
    table.onCellInit.Raise(&table, nullptr, Orrin::Value("a"));
    table.onSelected.Raise(&table, Orrin::Value("b"));
    table.onCellClick.Raise(&table, nullptr, object, Orrin::Value("c"));
    EXPECT_EQ(view.seen, "init:a(no cell) selected:b click:c ");
}

}  // namespace
}  // namespace Dorva::Testing
