// The UI event hubs and the components that forward engine notifications to script tables, set
// up by scripts of a running client and driven by the host's notifications.
#include "base/Error.h"
#include "core/forwarding/ApplicationPauseLua.h"
#include "core/forwarding/CoroutineMgr.h"
#include "core/forwarding/DeactiveTime.h"
#include "core/forwarding/FollowTarget.h"
#include "core/forwarding/LuaUtil.h"
#include "core/framework/ClickEventListener.h"
#include "core/framework/DorvaEventListener.h"
#include "host/assets/Resources.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/StandaloneInputModule.h"
#include "lua/Lua.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Dorva;

namespace {

// Runs each test against a booted client whose scripts have started, so that native code can reach
// objects the scripts made and scripts can see what native notifications did.
class FrameworkComponentsScriptTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        // The client must be booted before its scripts start, and both must be done before a test
        // reads or sets a script global.
        Boot();
        StartScripts();
    }

    /// The host object in the script global `name`.
    template <class T>
    T& Global(const char* name) {
        // The value is popped after conversion so the stack is left as it was found; the global
        // itself still holds the object.
        lua_State* L = client->script();
        lua_getglobal(L, name);
        T* object = Lua::Convert<T*>::Check(L, -1);
        lua_pop(L, 1);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
};

}  // namespace

// The events are called on the component directly, without an input system, so the exact order of
// script callbacks can be compared as one string.
TEST_F(FrameworkComponentsScriptTest, TheEventHubHandsEachEventToItsScriptCallback) {
    // Asking twice for the listener of one object must give the same component, or callbacks set
    // through one handle would be lost to the other.
    Lua("go = Orrin.SceneObject('hub'); hub = Dorva.DorvaEventListener.Get(go)\n"
        "same = Dorva.DorvaEventListener.Get(go) == hub");
    EXPECT_EQ(Eval("same"), "true");
    auto& hub = Global<DorvaEventListener>("hub");
    Orrin::PointerEventData data;
    hub.OnPointerDown(data);  // nothing set: nothing happens
    // Each callback writes its own mark. The who helper adds a question mark when the first
    // argument is not the hub's own object, so the plain "click" expected below also proves that
    // the right object was passed.
    Lua("log = ''; note = function(s) log = log .. s .. ';' end\n"
        "local function who(o) return o == go and '' or '?' end\n"
        "hub.onClick = function(o) note('click' .. who(o)) end\n"
        "hub.onClickBaseEvent = function(o, e) note('base ' .. tostring(e.used)) end\n"
        "hub.onOriginalDrag = function(o, e) note('original ' .. e.delta.x) end\n"
        "hub.onPress = function(o, down) note('press ' .. tostring(down)) end\n"
        "hub.onSelect = function(o, on) note('select ' .. tostring(on)) end\n"
        "hub.onScroll = function(o, d) note('scroll ' .. d) end\n"
        "hub.onDrag = function(o, d) note('drag ' .. d.x .. ',' .. d.y) end\n"
        "hub.onDragOver = function(o) note('over') end\n"
        "hub.onDragOut = function(o) note('out') end\n"
        "hub.onDrop = function(o, other) note('drop ' .. tostring(other)) end\n"
        "hub.onBeginDrag = function(o) note('begin') end\n"
        "hub.onEndDrag = function(o) note('end') end\n"
        "hub.onAppQuit = function() note('quit') end");
    hub.OnPointerDown(data);
    hub.OnBeginDrag(data);
    // One drag reaches two callbacks: onDrag gets just the delta, and onOriginalDrag gets the
    // whole event and reads delta.x from it. Lua prints the float as 3.0.
    data.delta = {3, 4};
    hub.OnDrag(data);
    hub.OnPointerClick(data);  // still dragging: only the base event
    hub.OnEndDrag(data);
    hub.OnPointerUp(data);
    hub.OnPointerClick(data);
    // The scroll callback receives the vertical part as a plain number, so the log reads 2.5.
    data.scrollDelta = {0, 2.5f};
    hub.OnScroll(data);
    hub.OnSelect(data);
    hub.OnDeselect(data);
    hub.OnPointerEnter(data);
    hub.OnPointerExit(data);
    // The event data names no dragged object, so the script sees nil as the other one.
    hub.OnDrop(data);
    hub.OnApplicationQuit();
    // The lone "base false" between the drag and "end" is the click made while dragging. The later
    // click gives "click" and then "base false", since ending the drag lifts the block.
    EXPECT_EQ(
        Eval("log"),
        "press true;begin;drag 3.0,4.0;original 3.0;base false;end;press false;click;base false;"
        "scroll 2.5;select true;select false;over;out;drop nil;quit;");
    // These callbacks can be assigned but not read back. Here pcall catches the error, select
    // picks its message, and the message must contain "assigned".
    EXPECT_EQ(Eval("select(2, pcall(function() return hub.onClick end)):find('assigned') ~= nil"),
              "true");

    // The simpler click listener lives on the same object as the hub and has a callback of its
    // own.
    Lua("clicks = Dorva.ClickEventListener.Get(go)\n"
        "clicks.onClick = function(o) clicked = o.name end");
    Global<ClickEventListener>("clicks").OnPointerClick(data);
    EXPECT_EQ(Eval("clicked"), "hub");
}

// Covers the full route of a tap: the input module and event system turn the touch into events,
// the raycaster finds the image under the point, and the listener on that object calls the script.
TEST_F(FrameworkComponentsScriptTest, TapsOnTheScreenReachTheHubThroughTheEventSystem) {
    auto* root = new Orrin::SceneObject("Canvas");
    root->AddComponent<Orrin::Canvas>();
    root->AddComponent<Orrin::GraphicRaycaster>();
    auto* events = new Orrin::SceneObject("EventSystem");
    events->AddComponent<Orrin::EventSystem>();
    events->AddComponent<Orrin::StandaloneInputModule>();
    auto* target = new Orrin::SceneObject("Target");
    // A new object starts with a plain transform, which is exchanged for a RectTransform before
    // layout values are set. The cast holds because the replacement was made of that very type.
    auto& rect = static_cast<Orrin::RectTransform&>(
        target->ReplaceTransform(Orrin::RectTransform::StaticType()));
    rect.SetParent(&root->transform(), false);
    // With anchors and pivot at the lower left corner, a position of 10 and a size of 100, the
    // target covers 10 to 110 on both axes. The tap at 50 falls inside and the one at 200 outside.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta({100, 100});
    rect.setAnchoredPosition({10, 10});
    // The image is what gives the raycaster something to hit on this object.
    target->AddComponent<Orrin::Image>();
    Lua("log = ''; hub = Dorva.DorvaEventListener.Get(Orrin.SceneObject.Find('Target'))\n"
        "hub.onPress = function(o, down) log = log .. o.name .. (down and ' down;' or ' up;') end\n"
        "hub.onClick = function(o) log = log .. 'click;' end");
    // The new components get one frame to start before the first tap.
    Frames(1);
    Tap({50, 50});
    Tap({200, 200});  // outside: nothing
    EXPECT_EQ(Eval("log"), "Target down;Target up;click;");
}

TEST_F(FrameworkComponentsScriptTest, ForwardersCallTheirScriptTablesWithTheTableFirst) {
    // The script functions are declared with a colon, so they work only if the forwarder passes
    // the table itself as the first argument. HelpCollider is also asked once while its object has
    // no collider, which must give false and not an error.
    Lua("steps = {n = 0}; function steps:FixedUpdate(dt) self.n = self.n + 1; step = dt end\n"
        "Orrin.SceneObject('stepper'):AddComponent(FixedUpdateCallLua):SetData(steps)\n"
        "pause = ApplicationPauseLua.GetInstance()\n"
        "sameInstance = ApplicationPauseLua.GetInstance() == pause\n"
        "watch = {}; function watch:OnApplicationPause(p) self.paused = p end\n"
        "pause:SetData(watch)\n"
        "box = Orrin.SceneObject('box'); help = box:AddComponent(HelpCollider)\n"
        "noCollider = help:IsInCollider(0, 0, 0)");
    Frames(3);
    // How many fixed steps fall into three frames depends on the frame length, so the count need
    // only be above zero, while the step length itself must be 0.02 s.
    EXPECT_GT(EvalInt("steps.n"), 0);
    EXPECT_NEAR(std::stod(Eval("step")), 0.02, 1e-6);
    EXPECT_EQ(Eval("sameInstance and noCollider == false"), "true");
    // GetInstance made its own scene object, which can be found under this name.
    EXPECT_NE(Orrin::SceneObject::Find("ApplicationPause"), nullptr);

    Orrin::Application::NotifyPause(true);
    Frames(1);
    EXPECT_EQ(Eval("watch.paused"), "true");
    // Searching from position 0 makes this a prefix test, so whatever follows the two spaces in
    // the log line is not compared.
    EXPECT_NE(std::find_if(lines().begin(), lines().end(),
                           [](const std::string& l) {
                               return l.rfind("OnApplicationPause : True  ", 0) == 0;
                           }),
              lines().end());
    Orrin::Application::NotifyPause(false);
    Frames(1);

    // A collider found later answers too: the search happens once, at the first question.
    Lua("box2 = Orrin.SceneObject('box2'); help2 = box2:AddComponent(HelpCollider)");
    // The collider is added after the helper but before its first question, so the one search
    // still finds it. The point at the origin lies in the box, and the one two units away does
    // not.
    Global<Orrin::SceneObject>("box2").AddComponent<Orrin::BoxCollider>();
    EXPECT_EQ(Eval("help2:IsInCollider(0, 0, 0) and not help2:IsInCollider(2, 0, 0)"), "true");
}

TEST_F(FrameworkComponentsScriptTest, FollowersStopWithTheirTargetAndTimersSwitchOff) {
    auto* target = new Orrin::SceneObject("target");
    target->transform().setPosition({1, 2, 3});
    auto* follower = new Orrin::SceneObject("follower");
    auto& follow = follower->AddComponent<FollowTarget>();
    follow.SetFollow(&target->transform());
    Frames(1);
    EXPECT_EQ(follower->transform().position(), Orrin::Vector3(1, 2, 3));
    // When its target goes inactive, the follower ends the pursuit on the next frame and switches
    // itself off as well.
    target->SetActive(false);
    Frames(1);
    EXPECT_FALSE(follow.following());
    EXPECT_FALSE(follower->activeSelf());
    // A new target does not switch the follower on again; the caller has to do that.
    follow.SetFollow(&(new Orrin::SceneObject("other"))->transform());
    EXPECT_FALSE(follower->activeSelf());

    auto* timed = new Orrin::SceneObject("timed");
    auto& off = timed->AddComponent<DeactiveTime>();
    off.StartDeactive(0.1f);
    Frames(2);
    // Four frames are enough for a wait of 0.1 s, as the check further down shows. The object is
    // still active four frames after the first call, so this second call must have replaced the
    // running wait rather than added another.
    off.StartDeactive(0.1f);  // starts the wait again
    Frames(2);
    EXPECT_TRUE(timed->activeSelf());
    Frames(2);
    EXPECT_FALSE(timed->activeSelf());
    off.StartDeactive(0.1f);  // inactive: nothing starts
    // Switching the object on again must not revive a wait: neither the finished one nor the call
    // made while it was inactive may turn it off in the next four frames.
    timed->SetActive(true);
    Frames(4);
    EXPECT_TRUE(timed->activeSelf());

    // The first use creates the manager with a scene object of its own, and later uses return that
    // same one.
    EXPECT_EQ(&CoroutineMgr::Instance(), &CoroutineMgr::Instance());
    EXPECT_EQ(CoroutineMgr::Instance().sceneObject().name(), "CoroutineMgr");
}

TEST_F(FrameworkComponentsScriptTest, CallHelpersReachGlobalTablesByName) {
    // Game.Hit is declared with a dot and gets just the two values, 2 + 3 = 5; unlike the
    // forwarders, this helper passes no table in front.
    Lua("Game = {}; function Game.Hit(a, b) hit = a + b end");
    LuaUtil::CallLuaMethod("Game", "Hit", {Orrin::Value(2), Orrin::Value(3)});
    EXPECT_EQ(EvalInt("hit"), 5);
    // An unknown table and an unknown function in a known table are both reported as errors to the
    // native caller instead of being skipped.
    EXPECT_THROW(LuaUtil::CallLuaUIMethod("NoSuchView", "Show", {}), Orrin::Error);
    EXPECT_THROW(LuaUtil::CallLuaMethod("Game", "Miss", {}), Orrin::Error);
}

TEST_F(FrameworkComponentsScriptTest, TheFrameworkHelperReadsConstantsAndBuildsChildren) {
    EXPECT_EQ(Eval("DorvaHelper.version"), "3.4.1");
    // Writing to the constant fails with a script error, and the read after it shows that the
    // value has not changed.
    EXPECT_EQ(Eval("pcall(function() DorvaHelper.version = '9' end)"), "false");
    EXPECT_EQ(Eval("DorvaHelper.version"), "3.4.1");
    // A child takes over its parent's layer when it is added. The parent link is followed through
    // several levels, so grand counts as a child of root, but not the other way round.
    Lua("root = Orrin.SceneObject('root'); root.layer = 5\n"
        "child = DorvaHelper.AddChild(root); grand = DorvaHelper.AddChild(child)\n"
        "paused = nil; DorvaHelper.onAppPause = function(p) paused = p end");
    EXPECT_EQ(Eval("child.layer == 5 and DorvaHelper.IsChild(root.transform, grand.transform)"),
              "true");
    EXPECT_EQ(Eval("DorvaHelper.IsChild(grand.transform, root.transform)"), "false");
    // Setting the layer goes down the whole subtree: grand, two levels below, must change too.
    Lua("DorvaHelper.SetLayer(root, 3)");
    EXPECT_EQ(EvalInt("grand.layer"), 3);
    Orrin::Application::NotifyPause(true);
    Frames(1);
    EXPECT_EQ(Eval("paused"), "true");
    Orrin::Application::NotifyPause(false);
    Lua("DorvaHelper.RemoveChildren(root)");
    // The child count is read after a frame has passed, giving the removal time to take effect.
    Frames(1);
    EXPECT_EQ(EvalInt("root.transform.childCount"), 0);
}

TEST_F(FrameworkComponentsScriptTest, GreyingASubtreeTwiceAndBackRestoresItsMaterials) {
    // The second greying meets a graphic that is already grey and must not remember the grey
    // material as the original, or turning grey off would restore grey. The icon is inactive
    // throughout, so the search has to include inactive objects.
    Lua("panel = Orrin.SceneObject('panel')\n"
        "icon = DorvaHelper.AddChild(panel); img = icon:AddComponent(Orrin.UI.Image)\n"
        "icon:SetActive(false); before = img.material\n"
        "DorvaHelper.SetGray(panel, true); DorvaHelper.SetGray(panel, true)\n"
        "grey = img.material.shader.name\n"
        "DorvaHelper.SetGray(panel, false)");
    EXPECT_EQ(Eval("icon.name .. ' ' .. grey .. ' ' .. img.material.shader.name"),
              "New Object UI/DefaultGrey UI/Default");
    // Compares the materials themselves; an equal shader name would also be true of a copy.
    EXPECT_EQ(Eval("img.material == before"), "true");
    // The generic form that adds a component of a type is native code's only.
    EXPECT_EQ(Eval("tostring(pcall(DorvaHelper.AddChild, panel, Orrin.UI.Image))"), "false");
}

TEST_F(FrameworkComponentsScriptTest, AGreyingThatFailsHoldsNothingForTheNextOne) {
    // The loader for the grey material is replaced by one that throws, so SetGray fails partway,
    // after the panel and its icon already exist.
    Orrin::Resources::AddBuiltin("Materials/UIDefaultGray", Orrin::Material::StaticType(),
                                 []() -> Orrin::Shared<Orrin::Object> {
                                     Orrin::Throw(Orrin::ErrorKind::IO, "grey material unreadable");
                                 });
    Lua("panel = Orrin.SceneObject('panel'); icon = Orrin.SceneObject('icon')\n"
        "icon.transform:SetParent(panel.transform, false); icon:AddComponent(Orrin.UI.Image)\n"
        "ok, failure = pcall(DorvaHelper.SetGray, panel, true)\n"
        "Orrin.Object.Destroy(panel)");
    EXPECT_EQ(Eval("tostring(ok)"), "false");
    EXPECT_NE(Eval("failure").find("grey material unreadable"), std::string::npos);
    // The frame lets the destruction of the panel take effect, so the next greying runs after the
    // icon is gone.
    Frames(1);
    // The failed call's graphics are gone with their objects; the next call must not meet them,
    // and the materials it failed to load are tried again.
    Orrin::Resources::AddBuiltin("Materials/UIDefaultGray", Orrin::Material::StaticType(),
                                 [] { return Orrin::Shared<Orrin::Object>(); });
    // The loader now returns an empty result instead of throwing, and the image must still end up
    // with the grey shader. Turning grey off first, on an object that was never grey, has to be
    // harmless.
    Lua("other = Orrin.SceneObject('other'); img = other:AddComponent(Orrin.UI.Image)\n"
        "DorvaHelper.SetGray(other, false); DorvaHelper.SetGray(other, true)");
    EXPECT_EQ(Eval("img.material.shader.name"), "UI/DefaultGrey");
}

TEST_F(FrameworkComponentsScriptTest, TheSystemsClassesAreReachableUnderTheirScriptNames) {
    // Dotted names are looked up step by step, so an entry such as Dorva.Scheduler.Proxy also
    // requires the table before it; a missing one would raise an error rather than give another
    // type name.
    for (const char* name : {"Dorva.FileHelper",
                             "Dorva.Assets",
                             "Dorva.Assets.ResourceLocation",
                             "Dorva.Disposable",
                             "Dorva.GameObjectPool",
                             "Dorva.Scheduler",
                             "Dorva.Scheduler.Proxy",
                             "DorvaHelper",
                             "Dorva.TimeHelper",
                             "ItemEnum",
                             "Dorva.ClickEventListener",
                             "Dorva.DorvaEventListener",
                             "GameObjectUtil",
                             "SoundMgr",
                             "HelpCollider",
                             "ListString",
                             "ApplicationPauseLua",
                             "FixedUpdateCallLua",
                             "RecordUtil",
                             "ResMgr",
                             "GPUTYPE",
                             "RESOLUTION_LEVEL",
                             "ResolutionManager",
                             "TimeUtil",
                             "ListInt",
                             "DictIntStr",
                             "DictStrStr",
                             "DictStrObj",
                             "String",
                             "System.DateTime"}) {
        EXPECT_EQ(Eval(std::string("type(") + name + ")"), "table") << name;
    }
    // Checks a value as well, since a table could exist under the right name and still be empty.
    EXPECT_EQ(EvalInt("Dorva.Assets.ResourceLocation.HotUpdate"), 1);
    // Components are only added to scene objects.
    EXPECT_EQ(Eval("pcall(Dorva.DorvaEventListener) or pcall(FixedUpdateCallLua)"), "false");
}
