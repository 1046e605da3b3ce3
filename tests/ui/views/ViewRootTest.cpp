// Views opened, closed, pushed and popped by scripts, in the real client.
#include "ViewsFixture.h"

namespace Dorva::Testing {
namespace {

class ViewRootTest : public ViewsFixture {};

TEST_F(ViewRootTest, OpeningRunsTheHooksInOrderAndClosingHidesTheView) {
    BootViews();
    Lua("lobby = root:Open(Lobby)");
    EXPECT_EQ(LogFrom(0),
              "Lobby.OnCreated Lobby.OnAppear Lobby.OnOpened Lobby.OnFocusChanged(true)");
    EXPECT_EQ(Eval("lobby.gameObject.activeSelf"), "true");
    EXPECT_EQ(Eval("lobby.root == root and lobby.context ~= nil and lobby.scheduler ~= nil"),
              "true");
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "true");
    Lua("log = {}; root:Close(Lobby)");
    EXPECT_EQ(LogFrom(0), "Lobby.OnFocusChanged(false) Lobby.OnClosed Lobby.OnDisappear");
    EXPECT_EQ(Eval("lobby.gameObject.activeSelf"), "false");
    EXPECT_EQ(Eval("lobby.context == nil and lobby.scheduler == nil"), "true");
    EXPECT_EQ(Eval("root:Exists(Lobby)"), "false");
    EXPECT_EQ(Eval("root:Exists(Lobby, true)"), "true");
    // The same instance comes back with a new opening.
    Lua("log = {}; again = root:Open(Lobby)");
    EXPECT_EQ(Eval("again == lobby"), "true");
    EXPECT_EQ(LogFrom(0), "Lobby.OnAppear Lobby.OnOpened Lobby.OnFocusChanged(true)");
    Lua("log = {}; root:Close(Lobby, true)");
    EXPECT_EQ(LogFrom(0),
              "Lobby.OnFocusChanged(false) Lobby.OnClosed Lobby.OnDisappear Lobby.OnDestroyed");
    EXPECT_EQ(Eval("root:Exists(Lobby, true)"), "false");
}

}  // namespace
}  // namespace Dorva::Testing
