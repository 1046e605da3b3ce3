// Contexts, styles, exposed components and view stacks as scripts use them.
#include "ViewsFixture.h"

#include "host/object/SceneObject.h"
#include "ui/views/UIContext.h"

namespace Dorva::Testing {
namespace {

// Adds nothing to the fixture. The cases mostly build values in a script and join several results
// into one string, so that one comparison covers them all.
class ViewPartsTest : public ViewsFixture {};

TEST_F(ViewPartsTest, ContextsHoldNamedValuesAndComeBackEmptyFromThePool) {
    BootViews();
    // Set and Remove return the context, which allows the chain. TryGet returns two values, a
    // found flag and the value.
    Lua("c = Dorva.UIContext.Get({10, 20, name = 'x'})\n"
        "c:Set('a', 1):Set('b', 'two'):Remove('b')\n"
        "found, value = c:TryGet('a'); missing, none = c:TryGet('b')");
    // Positions in the script table become text keys: 10 is stored under '1' and 20 under '2', so
    // the sum is 30.
    EXPECT_EQ(Eval("c:Get('1') + c:Get('2')"), "30");
    EXPECT_EQ(Eval("c:Get('name') .. tostring(c:Contains('b')) .. tostring(c:Get('zzz'))"),
              "xfalsenil");
    EXPECT_EQ(Eval("tostring(found) .. value .. tostring(missing) .. tostring(none)"),
              "true1falsenil");
    // A nil table is accepted and gives an empty context.
    EXPECT_EQ(Eval("Dorva.UIContext.Get(nil):Contains('1')"), "false");

    std::shared_ptr<UIContext> context = UIContext::Get();
    context->Set("k", Orrin::Value(1));
    UIContext::Release(context);
    // The second release must have no effect. If it put the context into the pool twice, the two
    // Gets below would hand the same object to two owners.
    UIContext::Release(context);
    // Releasing empties the context, so the next user does not see old values.
    EXPECT_FALSE(context->Contains("k"));
    std::shared_ptr<UIContext> first = UIContext::Get();
    std::shared_ptr<UIContext> second = UIContext::Get();
    EXPECT_EQ(first, context);
    EXPECT_NE(second, context);
}

TEST_F(ViewPartsTest, StylesComeFromTheirThreeFactories) {
    BootViews();
    // The three flags are popup, topmost and overlapped, in that order. A factory that is given a
    // colour also sets overrideColor, while flags alone leave it false.
    Lua("a = Dorva.UIStyle.Get(Orrin.Color(1, 0, 0, 0.25))\n"
        "b = Dorva.UIStyle.Get(true, false, true)\n"
        "c = Dorva.UIStyle.Get(false, true, false, Orrin.Color(0, 0, 1, 1))\n"
        "d = Dorva.UIStyle()");
    EXPECT_EQ(Eval("tostring(a.overrideColor) .. a.maskColor.a .. tostring(a.popup)"),
              "true0.25false");
    EXPECT_EQ(Eval("tostring(b.popup) .. tostring(b.overlapped) .. tostring(b.overrideColor)"),
              "truetruefalse");
    EXPECT_EQ(Eval("tostring(c.topmost) .. tostring(c.overrideColor) .. c.maskColor.b"),
              "truetrue1.0");
    // The chain of or is false only if all three flags are false, so one comparison covers the
    // defaults.
    EXPECT_EQ(Eval("tostring(d.popup or d.topmost or d.notNotched) .. d.maskColor.a"), "false0.0");
    // A style that falls back to the root's colour gets it when the view opens.
    Lua("root:Open(Lobby, b)");
    EXPECT_EQ(Eval("root:IsFocused(Lobby)"), "true");
}

TEST_F(ViewPartsTest, GetComponentsReadsAnExposedListAndBindsItOncePerCall) {
    BootViews();
    // Index 0 succeeds with no list, and index 1 returns the exposed list. The third call passes a
    // transform in place of the view and still reads the same list.
    Lua("lobby = root:Open(Lobby)\n"
        "ok0, none = Dorva.UIScriptableView.GetComponents(lobby, 0)\n"
        "ok1, list = Dorva.UIScriptableView.GetComponents(lobby, 1)\n"
        "ok2, plain = Dorva.UIScriptableView.GetComponents(lobby.transform, 1)");
    EXPECT_EQ(Eval("tostring(ok0) .. tostring(none) .. tostring(ok1) .. #list .. #plain"),
              "trueniltrue11");
    EXPECT_EQ(Eval("list[1].sceneObject.name"), "Play");
    Frames(1);
    Lua("log = {}");
    Tap({150, 150});
    // One entry shows that the read through the transform bound nothing, since only the call with
    // the view itself connected the button.
    EXPECT_EQ(LogFrom(0), "Lobby.OnButtonClick");
    Lua("Dorva.UIScriptableView.GetComponents(lobby, 1); log = {}");
    Tap({150, 150});
    // Bindings add up: each call with the view connects the button once more, so calling twice for
    // one view makes its hook run twice per tap.
    EXPECT_EQ(LogFrom(0), "Lobby.OnButtonClick Lobby.OnButtonClick");
    Lua("ok, message = pcall(Dorva.UIScriptableView.GetComponents, lobby, 5)");
    // An index past the exposed lists raises an error, unlike index 0, which succeeds with nil.
    EXPECT_EQ(Eval("ok"), "false");
    // The function must be neither a global nor a member of the native view; scripts reach it
    // through the class.
    EXPECT_EQ(Eval("GetComponents == nil and lobby.__VIEW__.GetComponents == nil"), "true");
}

TEST_F(ViewPartsTest, ANativeClassThatIsNoViewIsReportedAndFindsNothing) {
    BootViews();
    // The expected message is announced before the query that triggers it.
    ExpectLogged("错误的界面类型：Orrin.Transform");
    EXPECT_EQ(Eval("root:Exists(Orrin.Transform)"), "false");
    // The scripted view's own class finds scripted views by their type.
    Lua("root:Open(Bag)");
    EXPECT_EQ(Eval("root:Exists(Dorva.UIScriptableView)"), "true");
}

// The pages have indices 0 to 3, and the name 'a' occurs twice, at 0 and 3. The collection refers
// to the stack by its id, which is how GetComponents can hand it to the script.
const char* kTabs = R"({"name": "Tabs", "layer": 5, "components": [
  {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
  {"type": "Dorva.UIViewStack", "id": "stack", "m_ViewList": [
    {"name": "a", "path": "UI/PageA"}, {"name": "b", "path": "UI/PageB"},
    {"name": "empty", "path": ""}, {"name": "a", "path": "UI/PageB"}]},
  {"type": "Dorva.UIComponentCollection", "components": ["#stack"]}]})";

TEST_F(ViewPartsTest, AViewStackShowsOnePageAtATimeAndTellsItsView) {
    AddTemplate("Tabs", kTabs);
    AddTemplate("PageA", R"({"name": "PageA", "components": [{"type": "Orrin.RectTransform"}]})");
    AddTemplate("PageB", R"({"name": "PageB", "components": [{"type": "Orrin.RectTransform"}]})");
    BootViews();
    Lua("Tabs = ViewClass('Tabs', 'UI/Tabs')\n"
        "function Tabs:ThenOnCreated() _, self.parts = Dorva.UIScriptableView.GetComponents(self, "
        "1) end\n"
        "tabs = root:Open(Tabs); stack = tabs.parts[1]; log = {}\n"
        "stack.selectedIndex = 0");
    EXPECT_EQ(LogFrom(0), "Tabs.OnBeforeViewStackValueChanged Tabs.OnValueChanged(0)");
    EXPECT_EQ(Eval("stack.selectedName .. ' ' .. stack.selectedValue.sceneObject.name"), "a a");
    Lua("first = stack.selectedValue; log = {}; stack.selectedIndex = 0");
    // Selecting the current index again is no change, so neither hook runs.
    EXPECT_EQ(LogFrom(0), "");
    Lua("stack.selectedIndex = 9");
    // An index past the end is clamped: 9 becomes 3, the last of four pages. The earlier page is
    // deactivated and not destroyed.
    EXPECT_EQ(Eval("stack.selectedIndex .. tostring(first.sceneObject.activeSelf)"), "3false");
    Lua("stack.selectedName = 'a'");
    // The current page 3 is itself named 'a', so the selection stays there and does not jump to
    // the first page of that name.
    EXPECT_EQ(Eval("stack.selectedIndex"), "3");
    Lua("stack.selectedIndex = 0; stack.selectedIndex = 2");
    // Page 2 has no component to show, yet it can be selected and reports its name.
    EXPECT_EQ(Eval("tostring(stack.selectedValue) .. stack.selectedName"), "nilempty");
    Lua("stack.selectedIndex = 0");
    // Coming back to a page reuses the component loaded the first time and activates it again.
    EXPECT_EQ(Eval("stack.selectedValue == first and first.sceneObject.activeSelf"), "true");
    Lua("stack.selectedName = 'nothing'");
    // A name that no page has leaves the selection as it was.
    EXPECT_EQ(Eval("stack.selectedIndex"), "0");
    Lua("stack.selectedName = ''");
    EXPECT_EQ(Eval("stack.selectedIndex .. tostring(stack.selectedName)"), "-1nil");
    Lua("stack.selectedIndex = 0; stack:Clear()");
    EXPECT_EQ(Eval("stack.selectedIndex .. tostring(stack.selectedValue)"), "-1nil");
    // Clear forgets the pages but leaves the shown object active, so the script can hand it in
    // again below.
    EXPECT_EQ(Eval("first.sceneObject.activeSelf"), "true");

    // A page record from a script: a loaded page by its path, and one already made.
    Lua("stack:Push({name = 'b', path = 'UI/PageB'})\n"
        "stack:Push({name = 'made', value = first})\n"
        "stack.selectedName = 'b'");
    // Numbering starts again after Clear: 'b' is at 0 and 'made' at 1.
    EXPECT_EQ(Eval("stack.selectedIndex .. ' ' .. stack.selectedValue.sceneObject.name"), "0 b");
    Lua("stack.selectedName = 'made'");
    // A record with a value uses that component as it is and loads nothing.
    EXPECT_EQ(Eval("stack.selectedValue == first"), "true");
    Lua("ok, err = pcall(function() stack:Push({name = 3}) end)");
    EXPECT_EQ(Eval("ok"), "false");
    // A name of the wrong type is refused, and the message tells the script which field was at
    // fault.
    EXPECT_NE(Eval("err").find("page field 'name'"), std::string::npos);
}

}  // namespace
}  // namespace Dorva::Testing
