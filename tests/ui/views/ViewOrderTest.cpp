// Where views land among each other, and hooks that open and close views mid-operation.
#include "ViewsFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"
#include "ui/views/ViewLanguage.h"

namespace Dorva::Testing {
namespace {

// Builds a template whose canvas carries the given sorting order. The number is placed between two
// raw strings, so Sorted(5) ends in "sortingOrder": 5}]}.
std::string Sorted(int order) {
    return R"({"name": "Sorted", "layer": 5, "components": [
      {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
      {"type": "Orrin.UI.Canvas", "sortingOrder": )" +
           std::to_string(order) + "}]}";
}

// Positions are compared with each other and not with fixed numbers, since the root may have
// children that are not views.
class ViewOrderTest : public ViewsFixture {
protected:
    /// The scripted views' names from the lowest entity to the highest.
    std::string Order() {
        std::string names;
        for (const auto& entity : Root().entities()) {
            names += (names.empty() ? "" : " ") + entity->view->gameObject()->name();
        }
        return names;
    }
    int Sibling(const std::string& ident) {
        return Root().TryGet(ident, true)->view->gameObject()->transform().GetSiblingIndex();
    }
};

TEST_F(ViewOrderTest, SortKeysThenTopmostThenTheLastOpenedDecide) {
    AddTemplate("Five", Sorted(5));
    AddTemplate("Three", Sorted(3));
    BootViews();
    Lua("Five = ViewClass('Five', 'UI/Five'); Three = ViewClass('Three', 'UI/Three')\n"
        "five = root:Open(Five); three = root:Open(Three)");
    // Three was opened last but has order 3 against 5, so it lands below.
    EXPECT_LT(Sibling("Three"), Sibling("Five"));
    EXPECT_EQ(Eval("five.__VIEW__ ~= nil"), "true");
    // The second flag makes the bag topmost. The lobby has equal sort keys and is opened later,
    // but must stay below it.
    Lua("root:Open(Bag, Dorva.UIStyle.Get(false, true, false)); root:Open(Lobby)");
    EXPECT_LT(Sibling("Lobby"), Sibling("Bag"));
    Lua("root:Open(Popup)");
    EXPECT_LT(Sibling("Lobby"), Sibling("Popup"));
    EXPECT_LT(Sibling("Popup"), Sibling("Bag"));
    // Topmost counts only among views with equal sort keys: the bag has order 0 and stays below
    // order 3. From the bottom the result is Lobby, Popup, Bag, Three, Five.
    EXPECT_LT(Sibling("Bag"), Sibling("Three"));
}

TEST_F(ViewOrderTest, AViewOpenedAgainLandsDirectlyAboveItsNeighbourAndBelowATopmostView) {
    BootViews();
    Lua("root:Open(Lobby); root:Open(Bag); root:Open(Popup, Dorva.UIStyle.Get(true, true, false))");
    Lua("root:Open(Lobby)");
    // The lobby started lowest. Opening it again lifts it directly above the bag, but not past the
    // popup, whose style is topmost.
    EXPECT_EQ(Sibling("Lobby"), Sibling("Bag") + 1);
    EXPECT_LT(Sibling("Lobby"), Sibling("Popup"));
}

TEST_F(ViewOrderTest, AViewClosedFromItsOwnCreationStaysHidden) {
    BootViews();
    // The close arrives while Open is still at work on the same view, so Open has to notice it and
    // must not show the object afterwards.
    Lua("function Bag:ThenOnCreated() root:Close(Bag) end\n"
        "root:Open(Bag)");
    // The frames would expose a delayed step that shows the view after all.
    Frames(2);
    EXPECT_EQ(Eval("root:Exists(Bag)"), "false");
    EXPECT_EQ(Eval("root:Exists(Bag, true)"), "true");
    EXPECT_FALSE(Root().TryGet(std::string("Bag"), true)->view->gameObject()->activeSelf());
    // The hook is emptied so that it cannot close the bag again, then the kept view is opened
    // normally.
    Lua("function Bag:ThenOnCreated() end; bag = root:Open(Bag)");
    EXPECT_EQ(Eval("bag.gameObject.activeSelf and root:IsFocused(Bag)"), "true");
}

TEST_F(ViewOrderTest, TheNotchShiftsAnEdgeAnchoredViewOncePerObject) {
    BootViews();
    // The view is looked up on every call because the test destroys and recreates it; a stored
    // pointer would go stale.
    auto sideX = [this] {
        return Root().TryGet(std::string("Side"), true)->view->transform()->localPosition().x;
    };
    Lua("root:Open(Side)");
    const float unshifted = sideX();
    // The old object is destroyed first, so the next open builds a new one with the adaptation
    // already switched on.
    Lua("root:Close(Side, true)\n"
        "Dorva.UIViewRoot.SetIsAdaptation(true); Dorva.UIViewRoot.SetAdaptationValue(44)\n"
        "root:Open(Side); root:Open(Side); root:Close(Side); root:Open(Side)\n"
        "root:Open(Lobby)");
    // The object was opened three times, yet it moved by 44 and not by 132: the shift belongs to
    // the object and not to the opening.
    EXPECT_FLOAT_EQ(sideX(), unshifted + 44.0f);
    // The offsets exist on RectTransform and not on the base type that transform() returns, so the
    // cast is needed and then checked.
    auto* lobby = dynamic_cast<Orrin::RectTransform*>(
        Root().TryGet(std::string("Lobby"), false)->view->transform());
    ASSERT_NE(lobby, nullptr);
    // The lobby is not moved sideways but inset on both sides by 44, which leaves it 88 narrower
    // than its parent.
    EXPECT_FLOAT_EQ(lobby->offsetMin().x, 44.0f);
    EXPECT_FLOAT_EQ(lobby->offsetMax().x, -44.0f);
    // A new object is shifted again; an excluded name never.
    Lua("root:Close(Side, true); root:Open(Side)");
    EXPECT_FLOAT_EQ(sideX(), unshifted + 44.0f);
    Lua("Dorva.UIViewRoot.SetAdaptationHash({'Side'}); root:Close(Side, true); root:Open(Side)");
    // Listing the name before the new object is made keeps it at the position measured at the
    // start.
    EXPECT_FLOAT_EQ(sideX(), unshifted);
}

TEST_F(ViewOrderTest, AScriptErrorInAHookLeavesNoHalfOpenOrHalfClosedView) {
    BootViews();
    // Taken before the failing open, so that an object left behind in the scene would show up as a
    // higher count.
    const int roots = Orrin::World::Current().activeScene().rootCount();
    Lua("function Bag:ThenOnCreated() error('created fails') end\n"
        "opened = pcall(function() root:Open(Bag) end)");
    EXPECT_EQ(Eval("opened"), "false");
    // The script error reaches the caller, but the object made for the failed open is already
    // removed.
    EXPECT_EQ(Orrin::World::Current().activeScene().rootCount(), roots);
    Lua("function Bag:ThenOnCreated() end; bag = root:Open(Bag)");
    // The failed attempt must not block the name: once the hook is harmless, the same class opens
    // as usual.
    EXPECT_EQ(Eval("bag.gameObject.activeSelf and root:IsFocused(Bag)"), "true");

    Lua("function Bag:ThenOnClosed() error('closed fails') end\n"
        "closed = pcall(function() root:Close(Bag) end)");
    EXPECT_EQ(Eval("closed"), "false");
    // The error from the hook still reaches the caller, yet the close has taken effect: the view
    // no longer counts as open and its object is inactive.
    EXPECT_EQ(Eval("root:Exists(Bag)"), "false");
    EXPECT_FALSE(Root().TryGet(std::string("Bag"), true)->view->gameObject()->activeSelf());
}

TEST_F(ViewOrderTest, AViewReopenedFromItsCloseHookKeepsItsNewOpening) {
    BootViews();
    // The hook removes itself before it reopens the lobby, so it acts once. The outer Close
    // resumes after the hook returns and must not tear down what the new opening has set up.
    Lua("lobby = root:Open(Lobby)\n"
        "function Lobby:ThenOnClosed() Lobby.ThenOnClosed = nil; root:Open(Lobby) end\n"
        "root:Close(Lobby)\n"
        "ran = false; lobby.scheduler:Timeout(function() ran = true end, 0)");
    EXPECT_EQ(Eval("root:Exists(Lobby) and lobby.context ~= nil"), "true");
    auto entity = Root().TryGet(std::string("Lobby"), false);
    ASSERT_TRUE(entity);
    EXPECT_TRUE(entity->context);
    // The entity and the view have to share one context; a mismatch would mean that one of them
    // still holds the context of the ended opening.
    EXPECT_EQ(entity->context, entity->view->context());
    // Zero would mean that the outer close removed the new listener, and two that the old one was
    // left behind.
    EXPECT_EQ(ViewLanguage::onLocalized().Count(), 1u);
    Frames(2);
    // The task was set on the reopened view, so it runs only if the outer close did not stop the
    // new scheduler.
    EXPECT_EQ(Eval("ran"), "true");
}

TEST_F(ViewOrderTest, AViewReopenedFromItsFocusHookListensToTheLanguageOnce) {
    BootViews();
    // Here the reopening happens one step earlier: the loss of focus is reported during Close,
    // before the closed hook.
    Lua("lobby = root:Open(Lobby)\n"
        "function Lobby:ThenOnFocusChanged(focus)\n"
        "  if not focus then Lobby.ThenOnFocusChanged = nil; root:Open(Lobby) end\n"
        "end\n"
        "root:Close(Lobby)");
    EXPECT_EQ(ViewLanguage::onLocalized().Count(), 1u);
    Lua("log = {}");
    ViewLanguage::onLocalized().Raise();
    // Raising the event confirms the count from the outside: one listener gives exactly one entry
    // in the log.
    EXPECT_EQ(LogFrom(0), "Lobby.OnLocalized");
    Lua("root:Close(Lobby, true)");
    EXPECT_EQ(ViewLanguage::onLocalized().Count(), 0u);
    // With the view destroyed the event must find no listener; one left behind would be called for
    // a view that is gone.
    ViewLanguage::onLocalized().Raise();
}

TEST_F(ViewOrderTest, ATaskOfAClosedViewNeverRuns) {
    BootViews();
    // The task is still waiting when the view closes, and the close has to drop it.
    Lua("lobby = root:Open(Lobby); ran = false\n"
        "lobby.scheduler:Timeout(function() ran = true end, 0.1)\n"
        "root:Close(Lobby)");
    Frames(6);
    EXPECT_EQ(Eval("ran"), "false");
}

TEST_F(ViewOrderTest, ADestroyedRootLetsGoOfItsScripts) {
    BootViews();
    // A table with weak values does not keep its entries alive, so held.lobby turns nil once
    // nothing else refers to the view. The push adds one more holder to release, the root's record
    // of the view to go back to.
    Lua("held = setmetatable({}, {__mode = 'v'})\n"
        "held.lobby = root:Open(Lobby); held.context = held.lobby.context\n"
        "root:OpenAndPush(Bag, Lobby)\n"
        "Orrin.Object.Destroy(rootObject); rootObject = nil; root = nil");
    // Destroy does not finish at once, so a few frames pass before the collection.
    Frames(3);
    // Two passes are made because Lua frees an object with a finalizer only in a cycle after the
    // one that ran it.
    Lua("collectgarbage(); collectgarbage()");
    EXPECT_EQ(Eval("held.lobby"), "nil");
    EXPECT_EQ(ViewLanguage::onLocalized().Count(), 0u);
}

}  // namespace
}  // namespace Dorva::Testing

#include "lua/Lua.h"
#include "ui/views/UIContext.h"

namespace Dorva::Testing {
namespace {

// Looks for leaks by repeating a mix of operations until counts settle, then repeating it again
// and comparing.
class ViewCycleTest : public ViewsFixture {
protected:
    /// Live entries of the script registry: every reference native code holds lives there.
    /// Freed slots hold the numbers of the free list and are not counted.
    int RegistryEntries() {
        lua_State* L = client->script();
        int count = 0;
        // A nil key starts the traversal of the registry.
        lua_pushnil(L);
        while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
            count += lua_type(L, -1) == LUA_TNUMBER ? 0 : 1;
            // Pops the value and leaves the key, which lua_next needs to find the next entry.
            lua_pop(L, 1);
        }
        return count;
    }
    std::size_t RootChildren() { return static_cast<std::size_t>(Root().transform().childCount()); }
};

TEST_F(ViewCycleTest, AThousandOpensAndDestroysLeaveReferencesPoolsAndObjectsFlat) {
    BootViews();
    // Ten cycles a frame: what native code lets go of is freed at the next frame.
    auto cycle = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The bag's asynchronous open is followed by CloseAll(true) in the same chunk, so
            // abandoned loads are covered too. The log is emptied each frame, as its growth would
            // otherwise count as leaked memory.
            Lua("for i = 1, 10 do\n"
                "  local lobby = root:Open(Lobby, nil, Dorva.UIContext.Get({i = i}))\n"
                "  root:OpenAndPush(Popup, Lobby)\n"
                "  root:OpenAsync(Bag, function() end)\n"
                "  root:CloseAndBack(Popup)\n"
                "  root:CloseAll(true)\n"
                "end\n"
                "log = {}");
            Frames(1);
        }
        // Lets pending releases finish before the collection, so that the counts are taken at
        // rest.
        Frames(2);
        Lua("collectgarbage(); collectgarbage()");
        Frames(1);
    };
    // Caches and tables reach their size over the first rounds.
    cycle(200);
    // The baseline is read after 200 frames of ten rounds, which is 2000 rounds; the measured run
    // that follows adds 1000 more.
    int references = RegistryEntries();
    std::size_t pooled = UIContext::pooledCount();
    std::size_t children = RootChildren();
    // Lua reports its memory in kilobytes with a fraction, so the value is floored to give EvalInt
    // a whole number.
    long long memory = EvalInt("math.floor(collectgarbage('count'))");
    cycle(100);
    EXPECT_EQ(RegistryEntries(), references);
    EXPECT_EQ(UIContext::pooledCount(), pooled);
    EXPECT_EQ(RootChildren(), children);
    // Counts must match exactly, but memory gets some slack: less than 64 kilobytes over 1000
    // rounds, or roughly 65 bytes a round.
    EXPECT_LT(EvalInt("math.floor(collectgarbage('count'))") - memory, 64);
    EXPECT_EQ(Root().entities().size(), 0u);
}

}  // namespace
}  // namespace Dorva::Testing
