// Views opened, closed, pushed and popped by scripts, in the real client.
#include "ViewsFixture.h"

#include "host/object/SceneObject.h"
#include "ui/views/UIViewRoot.h"

namespace Dorva::Testing {
namespace {

class ViewRootTest : public ViewsFixture {};

TEST_F(ViewRootTest, OpeningRunsTheHooksInOrderAndClosingHidesTheView) {
    BootViews();
    Lua("lobby = root:Open(Lobby)");
    // LogFrom(0) starts at the first entry. OnFocusChanged comes last, so a view is already open
    // when it learns that it has focus.
    EXPECT_EQ(LogFrom(0),
              "Lobby.OnCreated Lobby.OnAppear Lobby.OnOpened Lobby.OnFocusChanged(true)");
    EXPECT_EQ(Eval("lobby.gameObject.activeSelf"), "true");
    EXPECT_EQ(Eval("lobby.root == root and lobby.context ~= nil and lobby.scheduler ~= nil"),
              "true");
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "true");
    // Emptying the log first means that LogFrom(0) below sees the closing hooks alone. Focus is
    // lost before OnClosed, and OnDisappear follows it.
    Lua("log = {}; root:Close(Lobby)");
    EXPECT_EQ(LogFrom(0), "Lobby.OnFocusChanged(false) Lobby.OnClosed Lobby.OnDisappear");
    EXPECT_EQ(Eval("lobby.gameObject.activeSelf"), "false");
    // A closed view gives up its context and scheduler although the instance lives on, so scripts
    // must not count on either between openings.
    EXPECT_EQ(Eval("lobby.context == nil and lobby.scheduler == nil"), "true");
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "false");
    // With true as second argument, Exists also counts a view that is hidden but kept, which is
    // how the two answers here differ.
    EXPECT_EQ(Eval("root:Exists(Lobby, true)"), "true");
    // The same instance comes back with a new opening.
    Lua("log = {}; again = root:Open(Lobby)");
    EXPECT_EQ(Eval("again == lobby"), "true");
    EXPECT_EQ(LogFrom(0), "Lobby.OnAppear Lobby.OnOpened Lobby.OnFocusChanged(true)");
    // With true, Close also destroys the instance: OnDestroyed joins the end of the sequence, and
    // afterwards even the wider Exists finds nothing.
    Lua("log = {}; root:Close(Lobby, true)");
    EXPECT_EQ(LogFrom(0),
              "Lobby.OnFocusChanged(false) Lobby.OnClosed Lobby.OnDisappear Lobby.OnDestroyed");
    EXPECT_EQ(Eval("root:Exists(Lobby, true)"), "false");
}

}  // namespace
}  // namespace Dorva::Testing

namespace Dorva::Testing {
namespace {

class ViewNavigationTest : public ViewsFixture {};

TEST_F(ViewNavigationTest, PushAndBackRestoreTheViewWithItsStyleAndContext) {
    BootViews();
    // The bag's context is kept in a global of its own because a closed view's context field is
    // nil, and the handle is needed after the bag has closed.
    Lua("context = Dorva.UIContext.Get({coins = 5})\n"
        "lobby = root:Open(Lobby, Dorva.UIStyle.Get(false, true, false), context)\n"
        "bag = root:OpenAndPush(Bag, Lobby)\n"
        "bagContext = bag.context; bagContext:Set('seen', true)");
    // Pushing closes the lobby and leaves one record of it, from which CloseAndBack later reopens
    // it.
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "false");
    EXPECT_EQ(Eval("root:Exists(Bag)"), "true");
    EXPECT_EQ(Root().pushStates().size(), 1u);
    Lua("back = root:CloseAndBack(Bag)");
    EXPECT_EQ(Eval("back == lobby and back.context:Get('coins')"), "5");
    EXPECT_EQ(Eval("root:IsOnTop(Lobby)"), "true");
    EXPECT_TRUE(Root().TryGet(std::string("Lobby"), false)->style->topmost);
    // The bag's context went back to the pool, so its handle now sees an empty bag of values.
    EXPECT_EQ(Eval("bagContext:Contains('seen')"), "false");
    EXPECT_EQ(Root().pushStates().size(), 0u);
    // The only record was used up by the first return, so there is nothing to go back to and the
    // result is nil.
    EXPECT_EQ(Eval("root:CloseAndBack(Lobby)"), "nil");
}

// Two pushes leave two records, Lobby then Bag. Naming Lobby as the target skips Bag, so both
// records go, and Bag's context is released without Bag being shown again.
TEST_F(ViewNavigationTest, BackToAGivenViewDropsTheRecordsAboveIt) {
    BootViews();
    Lua("lobby = root:Open(Lobby); lobby.context:Set('mine', 1)\n"
        "root:OpenAndPush(Bag, Lobby); bagContext = root:Get(Bag).context\n"
        "bagContext:Set('k', 1)\n"
        "root:OpenAndPush(Popup, Bag)\n"
        "back = root:CloseAndBack(Popup, Lobby)");
    EXPECT_EQ(Eval("back == lobby and back.context:Get('mine')"), "1");
    EXPECT_EQ(Eval("bagContext:Contains('k')"), "false");
    EXPECT_EQ(Root().pushStates().size(), 0u);
}

// A record belongs to the view that was pushed over it. Closing Bag plainly, not through
// CloseAndBack, discards the way back, so Lobby stays closed.
TEST_F(ViewNavigationTest, ClosingThePushedOverViewDropsTheRecords) {
    BootViews();
    Lua("root:Open(Lobby); root:OpenAndPush(Bag, Lobby); root:Close(Bag)");
    EXPECT_EQ(Root().pushStates().size(), 0u);
    EXPECT_EQ(Eval("root:CloseAndBack(Bag)"), "nil");
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "false");
}

TEST_F(ViewNavigationTest, CloseAllHidesAndDestroyAllKeepsWhatIsExcluded) {
    BootViews();
    Lua("root:Open(Lobby); root:OpenAndPush(Bag, Lobby); root:Open(Popup)\n"
        "root:CloseAll(false)");
    EXPECT_EQ(Eval("root:Exists(Bag) or root:Exists(Popup)"), "false");
    EXPECT_EQ(Eval("root:Exists(Popup, true)"), "true");
    // CloseAll(false) hides the views but leaves the record of Lobby under Bag, unlike a plain
    // Close of Bag. It also outlives DestroyAll below; only CloseAll(true) clears it, along with
    // the remaining instance.
    EXPECT_EQ(Root().pushStates().size(), 1u);
    Lua("root:Open(Popup); root:DestroyAll({Popup})");
    // The excluded Popup is still closed by DestroyAll; the exclusion saves its instance, not its
    // visibility.
    EXPECT_EQ(Eval("root:Exists(Popup, true) and not root:Exists(Popup)"), "true");
    EXPECT_EQ(Eval("root:Exists(Lobby, true) or root:Exists(Bag, true)"), "false");
    EXPECT_EQ(Root().pushStates().size(), 1u);
    Lua("root:CloseAll(true)");
    EXPECT_EQ(Root().entities().size(), 0u);
    EXPECT_EQ(Root().pushStates().size(), 0u);
}

TEST_F(ViewNavigationTest, OpenOrCloseTogglesTheSameInstance) {
    BootViews();
    Lua("root:OpenOrClose(Bag); first = root:Get(Bag)");
    EXPECT_EQ(Eval("first ~= nil"), "true");
    Lua("root:OpenOrClose(Bag)");
    EXPECT_EQ(Eval("root:Get(Bag)"), "nil");
    Lua("root:OpenOrClose(Bag)");
    EXPECT_EQ(Eval("root:Get(Bag) == first"), "true");
}

TEST_F(ViewNavigationTest, AnAsynchronousOpenShowsAPlaceholderUntilTheTemplateLoads) {
    BootViews();
    Lua("opened = nil\n"
        "root:OpenAsync(Bag, function(view) opened = view end)");
    EXPECT_EQ(Eval("opened"), "nil");
    Orrin::SceneObject* placeholder = Orrin::SceneObject::Find("View Opening");
    ASSERT_NE(placeholder, nullptr);
    Frames(8);
    EXPECT_EQ(Eval("opened ~= nil and opened == root:Get(Bag)"), "true");
    // The pointer found earlier is read again here, so the placeholder has to be switched off when
    // the view arrives, not destroyed.
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(LogFrom(0), "Bag.OnCreated Bag.OnAppear Bag.OnOpened Bag.OnFocusChanged(true)");
}

TEST_F(ViewNavigationTest, ASynchronousOpenOvertakesAPendingOneWhoseCallbackNeverComes) {
    BootViews();
    Lua("calls = 0\n"
        "root:OpenAsync(Bag, function(view) calls = calls + 1 end)\n"
        "bag = root:Open(Bag)");
    EXPECT_EQ(Eval("bag ~= nil and root:Exists(Bag)"), "true");
    Frames(8);
    EXPECT_EQ(Eval("calls"), "0");
    // The finished load must not add a second Bag beside the one that the synchronous call made.
    EXPECT_EQ(Root().entities().size(), 1u);
}

TEST_F(ViewNavigationTest, ClosingAViewWhoseTemplateIsLoadingDropsTheLoad) {
    BootViews();
    Lua("calls = 0\n"
        "root:OpenAsync(Bag, function(view) calls = calls + 1 end)\n"
        "root:Close(Bag)");
    // The entity outlives the dropped load, which is what lets the later OpenAsync succeed and
    // call back once. Closing with true removes the entity even while its template is loading.
    EXPECT_EQ(Root().entities().size(), 1u);
    EXPECT_FALSE(Orrin::SceneObject::Find("View Opening"));
    Frames(8);
    EXPECT_EQ(Eval("calls"), "0");
    EXPECT_EQ(Eval("root:Exists(Bag, true)"), "true");
    Lua("root:OpenAsync(Bag, function(view) calls = calls + 1 end)");
    Frames(8);
    EXPECT_EQ(Eval("calls"), "1");
    Lua("root:OpenAsync(Popup); root:Close(Popup, true)");
    EXPECT_EQ(Eval("root:Exists(Popup, true)"), "false");
}

}  // namespace
}  // namespace Dorva::Testing
