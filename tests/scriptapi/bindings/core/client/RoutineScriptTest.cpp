// Resumable routines that scripts start, wait in and stop, on the framework's hidden host and
// on components of their own, run by the frames of a whole client.
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

namespace Dorva {
namespace {

// Each test starts with a booted client and running scripts. The script function note appends to
// the global list steps and Steps joins that list with commas, so one string shows both which
// steps ran and in what order.
class RoutineScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        AddFile("Assets/ResourcesAB/UI/Note.txt", "hello");
        Boot();
        StartScripts();
        Lua("steps = {}; function note(s) steps[#steps + 1] = s end");
    }
    std::string Steps() { return Eval("table.concat(steps, ',')"); }
};

TEST_F(RoutineScriptTest, AFunctionRunsItsFirstStepAtOnceAndTheRestAsItsWaitsAreMet) {
    Lua("run = DorvaHelper.StartCoroutine(function(a, b)\n"
        "    note('first ' .. a .. b)\n"
        "    coroutine.yield()\n"
        "    note('next')\n"
        "    coroutine.yield(Orrin.WaitForSeconds(0.1))\n"
        "    note('late')\n"
        "end, 'x', 'y')");
    // The first step ran inside StartCoroutine, which passed 'x' and 'y' on to the function, so
    // its note is there before any frame has run.
    EXPECT_EQ(Steps(), "first xy");
    EXPECT_EQ(Eval("tostring(run.started) .. ' ' .. tostring(run.finished)"), "true false");
    Frames(1);
    // A bare yield is met by the next frame. The 0.1 s wait begins in this frame, so the frames
    // counted below start after it.
    EXPECT_EQ(Steps(), "first xy,next");
    Frames(2);  // 0.1 s is three frames of 1/30 s
    EXPECT_EQ(Steps(), "first xy,next");
    Frames(1);
    EXPECT_EQ(Steps(), "first xy,next,late");
    EXPECT_EQ(Eval("run.finished"), "true");
}

TEST_F(RoutineScriptTest, AStoppedRoutineTakesNoFurtherStep) {
    Lua("ticks = 0\n"
        "run = DorvaHelper.StartCoroutine(function() while true do ticks = ticks + 1; "
        "coroutine.yield() end end)");
    Frames(2);
    // One tick came from the start itself and one from each of the two frames.
    EXPECT_EQ(EvalInt("ticks"), 3);
    // The second call meets a routine that has already ended and the third gets nil, so repeated
    // and empty stops are covered as well.
    Lua("DorvaHelper.StopCoroutine(run); DorvaHelper.StopCoroutine(run); "
        "DorvaHelper.StopCoroutine(nil)");
    Frames(3);
    EXPECT_EQ(EvalInt("ticks"), 3);
    // The function loops forever and never returns, yet stopping it is enough for the routine to
    // count as finished.
    EXPECT_EQ(Eval("run.finished"), "true");
}

TEST_F(RoutineScriptTest, ARoutineWaitsForAnotherToEnd) {
    Lua("inner = DorvaHelper.StartCoroutine(function() coroutine.yield(Orrin.WaitForSeconds(0.2)); "
        "note('inner') end)\n"
        "DorvaHelper.StartCoroutine(function() coroutine.yield(inner); note('outer') end)");
    // 0.2 s is six frames of 1/30 s, so after five of them neither routine has moved on.
    Frames(5);
    EXPECT_EQ(Steps(), "");
    // These frames cover the end of the inner wait and leave room for the outer routine to resume
    // after it.
    Frames(3);
    EXPECT_EQ(Steps(), "inner,outer");
}

TEST_F(RoutineScriptTest, ANativeRoutineWaitsUntilAScriptStartsIt) {
    // Made by native code, it has not started; the notification clean-up yields once.
    Lua("clean = LocalPushNotification.IOSCleanNotification()\n"
        "note(tostring(clean.started))\n"
        "DorvaHelper.StartCoroutine(function() coroutine.yield(DorvaHelper.StartCoroutine(clean)); "
        "note('cleaned') end)");
    // Starting the routine ran it up to its single yield, so it is under way but not finished.
    EXPECT_EQ(Eval("clean.finished"), "false");
    Frames(1);
    EXPECT_EQ(Eval("clean.finished"), "true");
    // The clean-up has ended, and the routine waiting for it resumes by the end of this further
    // frame.
    Frames(1);
    EXPECT_EQ(Steps(), "false,cleaned");
}

TEST_F(RoutineScriptTest, ARoutineOnAComponentEndsWhenItsObjectIsSwitchedOff) {
    Lua("go = Orrin.SceneObject('host'); host = go:AddComponent(Orrin.ScriptComponent)\n"
        "ticks = 0\n"
        "run = host:StartRoutine(function() while true do ticks = ticks + 1; coroutine.yield() "
        "end end)");
    Frames(1);
    Lua("go:SetActive(false)");
    Frames(2);
    // One tick at the start and one in the frame before the object was switched off; the two
    // frames after that add none.
    EXPECT_EQ(EvalInt("ticks"), 2);
    EXPECT_EQ(Eval("run.finished"), "true");
    // An inactive host refuses to start a routine, and the routine stays free to start elsewhere.
    Lua("later = DorvaHelper.StartCoroutine(function() note('at once') end)\n"
        "fresh = Dorva.Assets.LoadAssetAsyncLorvex('Nothing/There.bytes', Orrin.TextAsset)\n"
        "ok, err = pcall(host.StartRoutine, host, fresh)\n"
        "note(tostring(ok)); note(tostring(fresh.started))");
    EXPECT_NE(Eval("err").find("inactive object"), std::string::npos) << Eval("err");
    // The refused start left fresh.started false, while the routine on the hidden host had already
    // run its only step.
    EXPECT_EQ(Steps(), "at once,false,false");
}

TEST_F(RoutineScriptTest, MisuseIsAScriptErrorAndAFailingStepIsLogged) {
    // The call runs inside pcall, and error is a part of the message it has to raise.
    struct Case {
        const char* call;
        const char* error;
    };
    const Case cases[] = {
        {"DorvaHelper.StartCoroutine(nil)", "value cannot be null (parameter 'routine')"},
        {"DorvaHelper.StartCoroutine(42)", "not type of Orrin.Routine"},
        {"local r = LocalPushNotification.IOSCleanNotification(); DorvaHelper.StartCoroutine(r); "
         "DorvaHelper.StartCoroutine(r)",
         "already been started"},
    };
    for (const Case& c : cases) {
        Lua(std::string("ok, err = pcall(function() ") + c.call + " end)");
        EXPECT_EQ(Eval("ok"), "false") << c.call;
        EXPECT_NE(Eval("err").find(c.error), std::string::npos) << c.call << ": " << Eval("err");
    }

    ExpectLogged("cannot be waited for");
    ExpectLogged("broken step");
    Lua("bad = DorvaHelper.StartCoroutine(function() coroutine.yield(); error('broken step') end)\n"
        "DorvaHelper.StartCoroutine(function() "
        "coroutine.yield(LocalPushNotification.IOSCleanNotification()) end)\n"
        "DorvaHelper.StartCoroutine(function() coroutine.yield(0 / 0); note('no time') end)");
    Frames(2);
    // The error raised after the yield ends the routine, so it counts as finished although its
    // function did not return normally.
    EXPECT_EQ(Eval("bad.finished"), "true");
    // 0 / 0 is not a number, yet waiting for it does not hold the routine up: its note arrives
    // within the two frames.
    EXPECT_EQ(Steps(), "no time");
}

TEST_F(RoutineScriptTest, AnAssetLoadThatAScriptStartsGivesItsCountBack) {
    Lua("done = Dorva.Assets.LoadAssetAsyncLorvex('UI/Note.txt', Orrin.TextAsset)\n"
        "DorvaHelper.StartCoroutine(done)");
    // No frame has run yet, so the load is still counted as pending.
    EXPECT_EQ(EvalInt("Dorva.Assets.asyncLoadCount"), 1);
    // The limit of 20 frames makes a load that never ends fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 20 && Eval("done.finished") != "true"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Eval("done.finished"), "true");
    EXPECT_EQ(EvalInt("Dorva.Assets.asyncLoadCount"), 0);
}

TEST_F(RoutineScriptTest, WithoutTheHiddenHostNothingStartsAndNothingRuns) {
    Lua("Orrin.Object.DestroyImmediate(Orrin.SceneObject.Find('__DORVA__'))\n"
        "run = DorvaHelper.StartCoroutine(function() note('ran') end)");
    // The host was destroyed at once, earlier in the same script, so the start finds none and
    // gives nil. Not even the first step has run, as the empty list shows.
    EXPECT_EQ(Eval("tostring(run)"), "nil");
    EXPECT_EQ(Steps(), "");
}

}  // namespace
}  // namespace Dorva
