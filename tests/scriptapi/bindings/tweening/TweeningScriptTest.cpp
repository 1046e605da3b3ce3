// The tween facade, its handles and the game's tween helpers, driven from scripts in the real
// client. Frames are 1/30 s.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

using namespace Dorva;

namespace {

// Each test gets a freshly booted client. The script globals set up here (`D`, `T`, `V3`, `Obj`,
// `LP`, `LS`) and those a test adds persist across its later Lua and Eval calls, so a test can be
// read as one script with frames run in between.
class TweeningScriptTest : public Testing::ClientFixture {
protected:
    // The helper chunk comes last because it needs the running script state. `keep` holds a strong
    // reference to each object from Obj, so Lua's collector can't take it while a tween is being
    // watched. LP and LS pack the getters' separate numbers into one vector, which allows `.x` and
    // `==`.
    void SetUp() override {
        Boot();
        StartScripts();
        Lua("D = DorvaTween; T = Dorva.Tweening; V3 = Orrin.Vector3\n"
            "keep = {}\n"
            "function Obj(name) local o = Orrin.SceneObject(name); keep[#keep + 1] = o\n"
            "  return o.transform end\n"
            "function LP(t) return V3(t:GetLocalPosition()) end\n"
            "function LS(t) return V3(t:GetLocalScale()) end");
    }

    /// A scene object with a rect transform, as the script global `name`.
    Orrin::RectTransform& RectGlobal(const char* name) {
        auto* object = new Orrin::SceneObject(name);
        // The cast down is valid because ReplaceTransform is asked for exactly this type. The
        // transform is taken from its result, not from before the call, as the old one has been
        // replaced.
        auto& rect = static_cast<Orrin::RectTransform&>(
            object->ReplaceTransform(Orrin::RectTransform::StaticType()));
        lua_State* L = client->script();
        // It is pushed as its base type Transform*, and lua_setglobal pops it again, so the stack
        // is left level.
        Lua::Convert<Orrin::Transform*>::Push(L, &rect);
        lua_setglobal(L, name);
        return rect;
    }

    // Eval gives text. A result that isn't a number, such as "nil", makes std::stod throw, which
    // fails the test rather than passing as 0.
    double Number(const std::string& expression) { return std::stod(Eval(expression)); }
};

}  // namespace

// Follows one handle through two lives. `first` finishes and is freed, `again` receives the same
// handle, and D.Kill(a) then ends that second tween. The counter would reach 2 if the old OnKill
// had stayed on the handle.
TEST_F(TweeningScriptTest, AKilledTweensHandleGoesBackToItsPoolEmptied) {
    Lua("a = Obj('a'); kills = 0\n"
        "first = D.LocalMove(a, 1, 0, 0, 0.1):OnKill(function() kills = kills + 1 end)\n"
        "seq = D.Sequence()");
    EXPECT_EQ(Eval("seq == first"), "false") << "a sequence comes from a pool of its own";
    // 0.1 s is three frames, so five leave room for the completion and the kill that follows it.
    Frames(5);
    EXPECT_EQ(EvalInt("kills"), 1) << "completion under auto-kill kills it";
    Lua("again = D.LocalMove(a, 2, 0, 0, 0.1)\n"
        "same = again == first\n"
        "D.Kill(a)");
    EXPECT_EQ(Eval("same"), "true");
    EXPECT_EQ(EvalInt("kills"), 1) << "a reused handle does not inherit the kill callback";
    // A kept handle on a free handle reaches nothing and still chains.
    Lua("stale = first:SetDelay(5):SetLoops(2) == first; x = LP(a).x");
    EXPECT_EQ(Eval("stale"), "true");
    // Both settings went to a free handle, so `a` must still stand where `x` was read.
    Frames(2);
    EXPECT_EQ(Eval("LP(a).x == x"), "true");
}

// From swaps the ends: the tween starts at the given 10 and runs back to 0, where the object
// stood. The type checks at the end read several enum values at once.
TEST_F(TweeningScriptTest, SettingsChainAndKeepTheHandlesKind) {
    Lua("a = Obj('a'); done = ''\n"
        "t = D.LocalMove(a, 10, 0, 0, 1):SetEase(T.Ease.Linear):SetLoops(1, T.LoopType.Yoyo)\n"
        "   :OnComplete(function() done = done .. 'first' end)\n"
        "   :OnComplete(function() done = done .. 'second' end):From()");
    EXPECT_EQ(Eval("LP(a).x"), "10.0") << "From shows the given value at once";
    Frames(9);  // 0.3 s, linear from 10 to 0
    // Nine frames are 0.3 of the one second, so x is 10 * (1 - 0.3) = 7.
    EXPECT_NEAR(Number("LP(a).x"), 7.0, 1e-3);
    // 34 frames in all are about 1.13 s, past the end of the single loop.
    Frames(25);
    EXPECT_EQ(Eval("done"), "second") << "a second setter replaces the first";
    // `..` joins the numbers with no separator. The match also shows that they are integers, since
    // a float 1 would be written as 1.0.
    EXPECT_EQ(Eval("T.Ease.Linear .. T.Ease.FlashInOut .. T.LoopType.Yoyo .. T.UpdateType.Fixed"),
              "13512");
    EXPECT_EQ(Eval("T.RotateMode.LocalAxisAdd .. T.PathType.CatmullRom .. T.PathMode.Full3D"),
              "311");
}

// The refusal must leave the tween usable: the same handle is given the late pass straight after
// the failed call, and then has to move.
TEST_F(TweeningScriptTest, AnUnknownUpdateTypeIsRefusedWithAClearError) {
    Lua("a = Obj('a'); t = D.LocalMoveX(a, 1, 1)\n"
        "ok, err = pcall(function() t:SetUpdate(7) end)\n"
        "t:SetUpdate(T.UpdateType.Late, true)");
    EXPECT_EQ(Eval("ok"), "false");
    // The text has to name the parameter, so that a script's author can see which argument was
    // wrong.
    EXPECT_NE(Eval("err").find("updateType"), std::string::npos) << Eval("err");
    Frames(3);
    EXPECT_GT(Number("LP(a).x"), 0.0) << "the late pass moves it";
}

// Five tweens start: x and y on `a`, and on `b` a move with id 7, a scale with id false and a
// scale with id 'fade'. The controls then run in order, each on what the one before left, so
// moving a line changes the later counts.
TEST_F(TweeningScriptTest, ControlsSelectByTargetOrIdAsScriptValuesAndCount) {
    Lua("a = Obj('a'); b = Obj('b')\n"
        "D.LocalMoveX(a, 1, 1); D.LocalMoveY(a, 1, 1); D.LocalMoveZ(b, 1, 1):SetId(7)\n"
        "D.ScaleX(b, 2, 1):SetId(false); D.ScaleY(b, 2, 1):SetId('fade')\n"
        "restarted = D.Restart(b, false)\n"  // the second argument of two is an id
        "paused = D.Pause(7.0)\n"
        "playing = D.TotalPlayingTweens()\n"
        "killed = D.Kill(a)\n"
        "still = D.IsTweening(a)\n"
        "left = D.KillAll(false, {'fade'})");
    // Target `b` has three tweens, but the id false narrows them to one. Here false is an id like
    // another, not a missing argument.
    EXPECT_EQ(EvalInt("restarted"), 1);
    EXPECT_EQ(EvalInt("paused"), 1) << "7.0 finds the id 7";
    // Five tweens less the one just paused.
    EXPECT_EQ(EvalInt("playing"), 4);
    EXPECT_EQ(EvalInt("killed"), 2);
    EXPECT_EQ(Eval("still"), "false");
    // Killing `a` leaves the three on `b`. KillAll spares 'fade' and takes the other two, the
    // paused one among them.
    EXPECT_EQ(EvalInt("left"), 2);
    EXPECT_EQ(EvalInt("D.TotalPlayingTweens()"), 1);
}

// Lua keeps integers and floats apart, so 1 and 1.0 pick different forms although they are equal.
// The peaks are gathered in OnUpdate because a shake ends where it began, and a reading at the end
// would show nothing.
TEST_F(TweeningScriptTest, ShakeFormsAreChosenByTheKindsOfTheirNumbers) {
    // (0.5, 1, 10, 90): one strength for all axes. (0.5, 1.0, 2.5, 0.0): one per axis.
    Lua("one = Obj('one'); each = Obj('each'); maxz = 0; maxy = 0\n"
        "D.ShakePosition(one, 0.5, 1, 10, 90)\n"
        "D.ShakePosition(each, 0.5, 1.0, 2.5, 0.0):OnUpdate(function()\n"
        "  maxz = math.max(maxz, math.abs(LP(each).z))\n"
        "  maxy = math.max(maxy, math.abs(LP(each).y)) end)\n"
        "moved = 0\n"
        "D.ShakePosition(one, 0.5):OnUpdate(function()\n"
        "  moved = math.max(moved, math.abs(LP(one).z)) end)");
    // 12 frames are 0.4 s of the 0.5 s shakes, so all of them are still running.
    Frames(12);
    EXPECT_EQ(Number("maxz"), 0.0) << "no strength on z";
    EXPECT_GT(Number("maxy"), 1.0) << "the y strength is 2.5";
    EXPECT_LE(Number("maxy"), 2.5);
    EXPECT_GT(Number("moved"), 0.0);
    EXPECT_EQ(Eval("D.IsTweening(one)"), "true");
    // 17 frames are about 0.57 s, past the end.
    Frames(5);
    EXPECT_EQ(Eval("D.IsTweening(one)"), "false");
    EXPECT_EQ(Eval("LP(each) == V3(0, 0, 0)"), "true") << "a shake comes back";
}

// The setters record what they are given: `ints` keeps the full history, so its first and last
// entries show both ends, while `last` keeps the final float.
TEST_F(TweeningScriptTest, ValueTweensCallTheScriptsSetter) {
    Lua("ints = {}; last = 0\n"
        "D.ToInt(function(v) ints[#ints + 1] = v end, 5, 10, 0.2)\n"
        "D.ToFloat(function(v) last = v end, 1.5, -1.5, 0.2):SetEase(T.Ease.Linear)");
    Frames(1);
    EXPECT_GE(EvalInt("ints[1]"), 5) << "starts at 5, not at the setter's last value";
    // An integer tween must hand over Lua integers; a float 5.0 would pass the comparison above
    // but not this check.
    EXPECT_EQ(Eval("math.type(ints[1])"), "integer");
    // Seven frames pass the 0.2 s end, which lies at six, so the exact end values are due.
    Frames(6);
    EXPECT_EQ(EvalInt("ints[#ints]"), 10);
    EXPECT_EQ(Number("last"), -1.5);
}

// The timeline: 'p' at 0, `ma` and `mb` from 0 to 0.1 s, a pause to 0.2 s, then 'c'. Join aligns
// `mb` with the last tween, not with the interval or callback added after it.
TEST_F(TweeningScriptTest, ASequenceDrivesItsMembersAndReleasesEveryHandle) {
    Lua("a = Obj('a'); b = Obj('b'); log = ''; kills = 0\n"
        "local function k() kills = kills + 1 end\n"
        "ma = D.LocalMoveX(a, 1, 0.1):SetEase(T.Ease.Linear):OnKill(k)\n"
        "mb = D.LocalMoveX(b, 1, 0.1):SetEase(T.Ease.Linear):OnKill(k)\n"
        "s = D.Sequence():Append(ma):AppendInterval(0.1):AppendCallback(function() log = log "
        ".. 'c' end)\n"
        "   :Join(mb):PrependCallback(function() log = log .. 'p' end):OnKill(k)");
    EXPECT_EQ(Eval("s:Append(ma) == s"), "true") << "a member is not taken twice";
    // `a` is a transform, not a tween, and the error must name the type that was expected.
    Lua("ok, err = pcall(function() s:Append(a) end)");
    EXPECT_NE(Eval("err").find("Dorva.Tweening.Tween"), std::string::npos) << Eval("err");
    // Two frames are about 0.07 s: the prepended callback has run and both moves are under way
    // with equal x, as they share length, end and ease.
    Frames(2);
    EXPECT_EQ(Eval("log"), "p");
    EXPECT_EQ(Eval("LP(a).x == LP(b).x and LP(a).x > 0"), "true") << "b joins a, the last tween";
    Frames(10);
    EXPECT_EQ(Eval("log"), "pc");
    EXPECT_EQ(Eval("LP(b).x"), "1.0");
    // `ma`, `mb` and the sequence itself share the one callback, so three calls mean one from
    // each.
    EXPECT_EQ(EvalInt("kills"), 3) << "each member's kill callback, once";
    // Both new tweens are alive together and so need two handles. Either order is accepted, but
    // both handles must be the members' old ones.
    Lua("n1 = D.LocalMoveX(a, 1, 1); n2 = D.LocalMoveX(a, 1, 1)\n"
        "reused = (n1 == ma or n1 == mb) and (n2 == ma or n2 == mb)");
    EXPECT_EQ(Eval("reused"), "true");
}

// Uses the host's own rect transform, so exact floats can be read without going through the
// script. The jump comes first and the later tweens start from where it ended.
TEST_F(TweeningScriptTest, FromOnAJumpDoesNothingAndReturnsTheHandle) {
    Orrin::RectTransform& rect = RectGlobal("r");
    Lua("j = D.JumpAnchorPos(r, 100, 0, 10, 2, 0.2)\n"
        "same = j:From() == j and j:From(true) == j");
    EXPECT_EQ(Eval("same"), "true");
    // A From that took effect would have put x at 100 already.
    EXPECT_EQ(rect.anchoredPosition().x, 0.0f) << "nothing was swapped or shown";
    Frames(8);
    EXPECT_EQ(rect.anchoredPosition().x, 100.0f);
    Lua("D.PunchAnchorPos(r, 5, 0, 0.2)");
    // Eight frames cover the 0.2 s, and the punch settles at the jump's 100, not at 0. The small
    // tolerance allows for the rounding of a motion that is computed back to its start.
    Frames(8);
    EXPECT_NEAR(rect.anchoredPosition().x, 100.0f, 1e-3f) << "a punch comes back";
    Lua("D.AnchorPosY(r, 20.4, 0.1, true); D.SizeDelta(r, 50, 60, 0.1)");
    Frames(4);
    // The last argument asks for whole units: 20.4 ends on 20.
    EXPECT_EQ(rect.anchoredPosition().y, 20.0f) << "snapped";
    EXPECT_EQ(rect.sizeDelta(), Orrin::Vector2(50.0f, 60.0f));
}

// Only `ta` belongs to the destroyed object. `tb` is still running, so the handle given to the
// next tween can't be its own and has to be the one `ta` gave back.
TEST_F(TweeningScriptTest, ADestroyedTargetKillsItsTweensAloneAndFreesTheirHandles) {
    Lua("a = Obj('a'); b = Obj('b'); kills = 0\n"
        "ta = D.Scale(a, 3, 1):OnKill(function() kills = kills + 1 end)\n"
        "tb = D.Scale(b, 3, 1)\n"
        "Orrin.Object.Destroy(a.sceneObject)");
    Frames(2);
    EXPECT_EQ(EvalInt("kills"), 1);
    EXPECT_EQ(Eval("D.IsTweening(b)"), "true");
    EXPECT_EQ(Eval("D.Scale(b, 1, 1) == ta"), "true");
}

// The completion callback runs inside the update and changes the set of tweens being updated: it
// kills `victim` and starts another on `a`. Kill comes first, so the freed handle is there for the
// new tween to take.
TEST_F(TweeningScriptTest, CallbacksMayMakeAndKillTweensDuringTheUpdate) {
    Lua("a = Obj('a'); b = Obj('b'); made = nil\n"
        "victim = D.LocalMoveX(b, 5, 1)\n"
        "D.LocalMoveX(a, 1, 0.1):OnComplete(function()\n"
        "  D.Kill(b)\n"
        "  made = D.LocalMoveY(a, 2, 0.1)\n"
        "end):OnKill(function() killedHandleTaken = (made ~= nil) end)");
    // 0.1 s for the first move and 0.1 s for the one it starts make six frames; eight leave slack
    // for the start within an update.
    Frames(8);
    EXPECT_EQ(Eval("D.IsTweening(b)"), "false");
    EXPECT_EQ(Eval("made == victim"), "true") << "the killed tween's handle served the new one";
    EXPECT_EQ(Eval("LP(a).y"), "2.0");
}

// With the time scale at 0, the scaling runs on and the other tweens stand. Setting it back to 1
// lets them finish, so the two halves of the test separate real time from scaled time.
TEST_F(TweeningScriptTest, TweenUtilMovesLocallyScalesOnRealTimeAndKillsByTarget) {
    Orrin::RectTransform& rect = RectGlobal("r");
    Lua("parent = Obj('parent'); parent.position = V3(5, 0, 0)\n"
        "child = Obj('child'); child:SetParent(parent)\n"
        "done = 0; reads = 0; wrote = 0\n"
        "TweenUtil.Move(child, function() done = done + 1 end, V3(0, 0, 0), 0.1)\n"
        "Orrin.Time.timeScale = 0\n"
        "TweenUtil.Scale(parent, nil, V3(2, 2, 2), 0.1)\n"
        "TweenUtil.ToFloat(function() reads = reads + 1; return 4 end, function(v) wrote = v end,"
        " 8, 0.1, nil)\n"
        "TweenUtil.Move(r, nil, Orrin.Vector2(30, 0), 0.1)");
    Frames(5);
    EXPECT_EQ(Eval("LS(parent) == V3(2, 2, 2)"), "true") << "real time, scale 0";
    EXPECT_EQ(EvalInt("done"), 0) << "the move follows the time scale";
    // The getter gave 4 and the setter received it at once, well before the 8 at the end.
    EXPECT_EQ(EvalInt("wrote"), 4) << "the start is shown; no scaled time passed";
    Lua("Orrin.Time.timeScale = 1");
    Frames(5);
    EXPECT_EQ(EvalInt("done"), 1);
    // Local zero under a parent at x 5 is world x 5, and the parent's scale of 2 doesn't alter
    // that.
    EXPECT_EQ(Eval("child.position == V3(5, 0, 0)"), "true") << "on its parent's origin";
    // The getter is asked for the start value once, not on each frame.
    EXPECT_EQ(EvalInt("reads"), 1);
    EXPECT_EQ(EvalInt("wrote"), 8);
    EXPECT_EQ(rect.localPosition().x, 30.0f);
    // `opaque` is killed by its handle after Kill(child) has already ended it, and nil is passed
    // as well; both calls must be tolerated.
    Lua("D.LocalMoveX(child, 9, 1); opaque = TweenUtil.Rotate(child, nil, V3(0, 90, 0), 1)\n"
        "TweenUtil.AnchorMove(r, nil, Orrin.Vector2(0, 40), 0.2, false)\n"
        "TweenUtil.Kill(child); TweenUtil.KillTween(opaque); TweenUtil.KillTween(nil)");
    EXPECT_EQ(Eval("D.IsTweening(child)"), "false") << "facade tweens die by target too";
    Frames(3);  // 0.1 s of 0.2, at constant speed
    // Half of the time at constant speed covers half of the 40 units.
    EXPECT_NEAR(rect.anchoredPosition().y, 20.0f, 1e-3f);
}

// `seen` is keyed by the handles themselves, and table keys compare by identity, so `distinct`
// counts how many handle objects the pool really made.
TEST_F(TweeningScriptTest, AThousandTargetsDestroyedMidTweenLeaveThePoolFlat) {
    Lua("seen = {}; distinct = 0; kills = 0\n"
        "function Cycle()\n"
        "  local o = Orrin.SceneObject('cycle')\n"
        "  local t = D.LocalMoveX(o.transform, 5, 1):OnKill(function() kills = kills + 1 end)\n"
        "  if not seen[t] then seen[t] = true; distinct = distinct + 1 end\n"
        "  Orrin.Object.Destroy(o)\n"
        "end");
    for (int i = 0; i < 1000; ++i) {
        Lua("Cycle()");
        Frames(1);
    }
    // Read before the extra frame on purpose: the last tween has stopped counting, though its kill
    // callback has yet to run.
    EXPECT_EQ(EvalInt("D.TotalPlayingTweens()"), 0) << "a dead target's tween stops counting";
    Frames(1);  // the last one dies when it would next move
    EXPECT_EQ(EvalInt("kills"), 1000);
    // Two, not one, because a dead tween may keep its handle until the following frame, after the
    // next cycle has already taken another.
    EXPECT_LE(EvalInt("distinct"), 2) << "each cycle takes back a handle the last one freed";
}

// The tweens are given components as targets, and IsTweening finds them by those same components.
// The camera's shake moves the transform of its object, so that is where the return to the origin
// is checked.
TEST_F(TweeningScriptTest, CamerasAndLightsTweenTheirOwnProperties) {
    Lua("o = Orrin.SceneObject('rig'); keep[#keep + 1] = o\n"
        "cam = o:AddComponent(Orrin.Camera); light = o:AddComponent(Orrin.Light)\n"
        "D.FieldOfView(cam, 30, 0.1); D.Color(cam, 1, 0, 0, 1, 0.1)\n"
        "shake = D.ShakePosition(cam, 0.1)\n"
        "TweenUtil.LightIntensity(light, nil, 3, 0.1)\n"
        "TweenUtil.LightColor(light, function() lit = true end, Orrin.Color(0, 1, 0, 1), 0.1)");
    EXPECT_EQ(Eval("D.IsTweening(cam) and D.IsTweening(light)"), "true");
    // Four frames cover the 0.1 s of every tween here.
    Frames(4);
    EXPECT_EQ(Eval("cam.fieldOfView"), "30.0");
    EXPECT_EQ(Eval("cam.backgroundColor == Orrin.Color(1, 0, 0, 1)"), "true");
    EXPECT_EQ(Eval("light.intensity"), "3.0");
    // `lit` is nil until the completion callback runs, so this needs both the callback and the
    // final colour.
    EXPECT_EQ(Eval("lit and light.color == Orrin.Color(0, 1, 0, 1)"), "true");
    EXPECT_EQ(Eval("o.transform.position == V3(0, 0, 0)"), "true") << "the shake came back";
}
