// Focus, the dim mask and the click blocker, driven by taps in the real client.
#include "ViewsFixture.h"

#include "host/object/SceneObject.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "ui/views/EventLayer.h"
#include "ui/views/MaskLayer.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"

namespace Dorva::Testing {
namespace {

// Stacking is checked through sibling indices, where a higher index lies on top. With a popup at
// index 6, the mask directly below is at 5 and the blocker below that at 4, hence the +1 and +2 in
// the checks.
class ViewLayersTest : public ViewsFixture {
protected:
    // Hidden views are found too, but the view must exist, because the result is not checked.
    int SiblingOf(const std::string& ident) {
        return Root().TryGet(ident, true)->view->gameObject()->transform().GetSiblingIndex();
    }
    // Run before the views are opened, so that each binds its exposed components when it is
    // created. Without the binding a tap on a button would not reach OnButtonClick.
    const char* kBind =
        "function Lobby:ThenOnCreated() Dorva.UIScriptableView.GetComponents(self, 1) end\n"
        "function Popup:ThenOnCreated() Dorva.UIScriptableView.GetComponents(self, 1) end\n";
};

TEST_F(ViewLayersTest, APopupDimsAndBlocksWhatIsBelowAndATapOnTheBlockerClosesIt) {
    BootViews();
    Lua(kBind);
    Lua("root:Open(Lobby); root:Open(Popup); log = {}");
    // Focus is settled in the frame and not inside Open: the log was emptied after both opens, yet
    // it still receives the lobby's loss of focus.
    Frames(1);
    MaskLayer* mask = Root().maskLayer();
    EventLayer* blocker = Root().eventLayer();
    ASSERT_TRUE(mask && blocker);
    EXPECT_TRUE(mask->sceneObject().activeSelf());
    EXPECT_TRUE(blocker->sceneObject().activeSelf());
    Orrin::Color dim = mask->image()->color();
    EXPECT_FLOAT_EQ(dim.a, 0.5f);
    // The mask lies directly below the popup, the blocker below the mask.
    EXPECT_EQ(mask->transform().GetSiblingIndex() + 1, SiblingOf("Popup"));
    EXPECT_EQ(blocker->transform().GetSiblingIndex() + 2, SiblingOf("Popup"));
    EXPECT_EQ(LogFrom(0), "Lobby.OnFocusChanged(false)");

    // The lobby's button lies under the blocker: the tap closes the popup instead.
    Lua("log = {}");
    Tap({150, 150});
    EXPECT_EQ(Eval("root:Exists(Popup)"), "false");
    // The same frame's update gives the lobby focus back, and the blocker goes below it.
    EXPECT_EQ(LogFrom(0),
              "Popup.OnFocusChanged(false) Popup.OnClosed Popup.OnDisappear "
              "Lobby.OnFocusChanged(true)");
    EXPECT_EQ(blocker->transform().GetSiblingIndex() + 2, SiblingOf("Lobby"));
    Lua("log = {}");
    // The same point now hits the lobby's button, because the blocker has moved from above the
    // lobby to below it.
    Tap({150, 150});
    EXPECT_EQ(LogFrom(0), "Lobby.OnButtonClick");
}

TEST_F(ViewLayersTest, ATapInsideThePopupReachesItsButton) {
    BootViews();
    Lua(kBind);
    Lua("root:Open(Lobby); root:Open(Popup)");
    Frames(1);
    Lua("log = {}");
    // This point lies inside the popup, above the blocker. The popup must therefore get the click
    // and stay open.
    Tap({640, 360});
    EXPECT_EQ(LogFrom(0), "Popup.OnButtonClick");
    EXPECT_EQ(Eval("root:Exists(Popup)"), "true");
}

TEST_F(ViewLayersTest, FocusRunsDownThroughOverlappedViewsOnly) {
    BootViews();
    Lua("root:Open(Lobby); root:Open(Bag)");
    Frames(1);
    UIView& lobby = *Root().TryGet(std::string("Lobby"), false)->view;
    EXPECT_FALSE(Root().TryGet(std::string("Lobby"), false)->focused);
    // Losing focus also switches off the raycaster, so a covered view takes no taps.
    EXPECT_FALSE(lobby.gameObject()->GetComponent<Orrin::GraphicRaycaster>()->enabled());
    EXPECT_EQ(Root().eventLayer()->transform().GetSiblingIndex() + 2, SiblingOf("Bag"));
    EXPECT_EQ(Eval("root:IsFocused(Bag) and not root:IsFocused(Lobby)"), "true");

    // An overlapped popup leaves the full-screen view below it focused; the blocker goes below
    // the popup and the mask below the full-screen view.
    Lua("root:Close(Bag); root:Open(Popup, Dorva.UIStyle.Get(true, false, true))");
    Frames(1);
    // The third flag of the style marks the popup as overlapped, so focus passes through it and
    // both views hold it together.
    EXPECT_EQ(Eval("root:IsFocused(Popup) and root:IsFocused(Lobby)"), "true");
    EXPECT_EQ(Root().eventLayer()->transform().GetSiblingIndex() + 1, SiblingOf("Popup"));
    // From the bottom up the order is now mask, lobby, blocker, popup: the two helper layers are
    // split around the full-screen view instead of lying together.
    EXPECT_EQ(Root().maskLayer()->transform().GetSiblingIndex() + 1, SiblingOf("Lobby"));
}

TEST_F(ViewLayersTest, AClearMaskOnTopLeavesTheDimBelowTheViewThatAsksForIt) {
    BootViews();
    // The bag's style overrides the mask colour with alpha 0, which means the bag itself asks for
    // no dimming.
    Lua("root:Open(Lobby); root:Open(Bag, Dorva.UIStyle.Get(Orrin.Color(0, 0, 0, 0)))");
    Frames(1);
    // The mask stays with the lobby while the blocker goes to the bag, so each helper layer picks
    // its own view.
    EXPECT_EQ(Root().maskLayer()->transform().GetSiblingIndex() + 1, SiblingOf("Lobby"));
    EXPECT_EQ(Root().eventLayer()->transform().GetSiblingIndex() + 1, SiblingOf("Bag"));
    EXPECT_FALSE(Root().maskLayer()->sceneObject().activeSelf() &&
                 Root().maskLayer()->transform().GetSiblingIndex() + 1 == SiblingOf("Bag"));
}

TEST_F(ViewLayersTest, AViewMovedToTheHideLayerLosesFocusAtTheNextUpdate) {
    BootViews();
    Lua("lobby = root:Open(Lobby)");
    Frames(1);
    Lua("Dorva.LayerUtil.SetUIInactive(lobby.transform, true)");
    // Moving the tree to the hide layer does not touch focus. The view keeps it until an update is
    // requested and a frame has run.
    EXPECT_EQ(Eval("root:IsFocused(Lobby)"), "true");
    Lua("root:UpdateFocus()");
    Frames(1);
    EXPECT_EQ(Eval("root:IsFocused(Lobby)"), "false");
    // No visible view is left to dim or block for, so both helper layers are switched off.
    EXPECT_FALSE(Root().maskLayer()->sceneObject().activeSelf());
    EXPECT_FALSE(Root().eventLayer()->sceneObject().activeSelf());
    EXPECT_EQ(Eval("Dorva.LayerUtil.IsUIHide(lobby.transform)"), "true");
    Lua("Dorva.LayerUtil.SetUIInactive(lobby.transform, false)");
    EXPECT_EQ(Eval("Dorva.LayerUtil.IsUIHide(lobby.transform)"), "false");
}

TEST_F(ViewLayersTest, AParentTakesFocusAwayAndCheckLayerHidesTheLayersOfAHiddenView) {
    BootViews();
    Lua("lobby = root:Open(Lobby)");
    Frames(1);
    Lua("log = {}; root:UpdateFocusByParent(false)");
    // The loss is logged inside the call, with no frame in between.
    EXPECT_EQ(LogFrom(0), "Lobby.OnFocusChanged(false)");
    EXPECT_EQ(Eval("root:IsFocused(Lobby)"), "false");
    Lua("log = {}; root:UpdateFocusByParent(true)");
    // A frame is run before the regained focus is checked, unlike the loss above.
    Frames(1);
    EXPECT_EQ(LogFrom(0), "Lobby.OnFocusChanged(true)");
    // Hidden by a script, the lobby keeps its layers until CheckLayer looks.
    Lua("Dorva.LayerUtil.SetUIInactive(lobby.transform, true)");
    EXPECT_TRUE(Root().maskLayer()->sceneObject().activeSelf());
    Lua("root:CheckLayer('Lobby')");
    // No frame has run since the tree was hidden, so it is the CheckLayer call itself that
    // switches off the mask and the blocker.
    EXPECT_FALSE(Root().maskLayer()->sceneObject().activeSelf());
    EXPECT_FALSE(Root().eventLayer()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Dorva::Testing
