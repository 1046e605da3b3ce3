/*
 * Kills, pauses and completes tweens by handle, target and id, and checks that a kill hook runs
 * once whichever way its tween ends. Bulk controls return how many tweens they changed, so the
 * tests read those counts as well as values and hook counters. A handle goes empty once its tween
 * is dead, even if the object behind it is used again. The harder moments follow: targets
 * destroyed under running tweens, hooks that make and kill tweens in the middle of a pass, and
 * hooks that throw.
 */
#include "TweenFixture.h"

#include "base/Error.h"
#include "host/platform/Log.h"
#include "host/tween/Tween.h"

#include <cstdint>
#include <vector>

using namespace Orrin;
using TweenTesting::Mover;
using TweenTesting::TweenTest;

TEST_F(TweenTest, KillByTargetOrIdCountsAndComparesAsScriptValues) {
    Mover a, b;
    float loose = 0.0f;
    for (int i = 0; i < 3; ++i) {
        Float(a, 1.0f, 1.0f);
    }
    Float(b, 1.0f, 1.0f);
    Float(b, 1.0f, 1.0f).SetId(Value(std::int32_t{7}));
    Float(loose, 1.0f, 1.0f).SetId(Value(7.0));
    Float(loose, 1.0f, 1.0f).SetId(Value("fade"));
    // Carries a both as id and as target, to show that one tween matched twice is counted once:
    // three plus this one make 4.
    Float(loose, 1.0f, 1.0f).SetId(a.AsTarget()).SetTarget(a.AsTarget());

    EXPECT_EQ(Tweens::Kill(Value(7.0f)), 2) << "7 and 7.0 are one id";
    EXPECT_EQ(Tweens::Kill(a.AsTarget()), 4) << "target or id, each tween once";
    EXPECT_EQ(Tweens::Kill(Value(std::string("fade"))), 1);
    EXPECT_EQ(Tweens::Kill(Value("nothing")), 0);
    EXPECT_EQ(Tweens::Kill(Value()), 0);
    EXPECT_TRUE(Tweens::IsTweening(b.AsTarget()));
    EXPECT_EQ(Tweens::Kill(TweenSelector(b.AsTarget(), Value())), 1) << "b's tween without id";
    EXPECT_FALSE(Tweens::IsTweening(b.AsTarget()));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, ControlsByTargetAndIdCountWhatChanged) {
    Mover a;
    // `false` is an id like any other and must not be taken for a missing one; the third tween
    // below has none.
    Float(a, 1.0f, 1.0f).SetId(false);
    Float(a, 1.0f, 1.0f).SetId(true);
    TweenHandle paused = Float(a, 1.0f, 1.0f);
    paused.Pause();
    EXPECT_EQ(Tweens::Pause(a.AsTarget()), 2);
    EXPECT_EQ(Tweens::Play(TweenSelector(a.AsTarget(), Value(false))), 1);
    EXPECT_EQ(Tweens::TogglePause(a.AsTarget()), 3);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
    EXPECT_EQ(Tweens::Restart(TweenSelector(a.AsTarget(), Value(true))), 1);
    // Goto without a play request leaves its tweens paused, hence no tween is playing afterwards.
    EXPECT_EQ(Tweens::Goto(a.AsTarget(), 0.5f), 3);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    std::vector<Value> keep{Value(true)};
    EXPECT_EQ(Tweens::KillAll(false, keep), 2);
    EXPECT_EQ(Tweens::Complete(a.AsTarget()), 1);
    EXPECT_FALSE(Tweens::IsTweening(a.AsTarget()));
}

TEST_F(TweenTest, ADestroyedTargetSilentlyKillsItsTweensAndNoOther) {
    auto* doomed = new Mover;
    Mover other;
    int completed = 0, killed = 0;
    Float(*doomed, 1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    TweenHandle paused = Float(*doomed, 1.0f, 1.0f).OnKill([&] { ++killed; });
    paused.Pause();
    Float(other, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.25f);
    // Taken while the object exists, because AsTarget needs it; the value is still used as a key
    // after the delete.
    Value target = doomed->AsTarget();
    doomed->Destroy();
    delete doomed;  // the tweens only hold the handle
    EXPECT_FALSE(Tweens::IsTweening(target)) << "stops counting at once";
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);

    Frame(0.25f);
    EXPECT_EQ(killed, 1);
    EXPECT_FLOAT_EQ(other.value, 0.5f);
    // The paused one dies when a control would move it: nothing is written, nothing counts.
    EXPECT_EQ(Tweens::Complete(target), 0);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(Tweens::IsTweening(other.AsTarget()));
}

TEST_F(TweenTest, HooksMayMakeAndKillTweensDuringTheUpdate) {
    float first = 0.0f, second = 0.0f, third = 0.0f, made = 0.0f;
    int kills = 0;
    TweenHandle later;
    TweenHandle self;
    TweenHandle fresh;
    self = Float(first, 1.0f, 1.0f).OnUpdate([&] {
        later.Kill();
        Tweens::Kill(Value("third"));
        fresh = Float(made, 1.0f, 1.0f).SetEase(Ease::Linear);
        self.Kill();
    });
    self.OnKill([&] { ++kills; });
    later = Float(second, 1.0f, 1.0f).OnKill([&] { ++kills; });
    Float(third, 1.0f, 1.0f).SetId("third").OnKill([&] { ++kills; });

    // self was made first and moves first, so its hook kills the other two before they write,
    // which leaves second and third at 0.
    Frame(0.5f);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(second, 0.0f);
    EXPECT_EQ(third, 0.0f);
    EXPECT_EQ(made, 0.0f) << "made during the pass: first moves in the next";
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(made, 0.5f);
}

TEST_F(TweenTest, TheKillHookRunsExactlyOnce) {
    float value = 0.0f;
    int kills = 0;
    // Killing itself again from its own kill hook.
    TweenHandle again = Float(value, 1.0f, 1.0f);
    // Both calls come while the tween is already dying, so they must find nothing left to kill;
    // otherwise the hook would call itself without end.
    again.OnKill([&] {
        ++kills;
        again.Kill();
        Tweens::KillAll();
    });
    again.Kill();
    EXPECT_EQ(kills, 1);

    // Killed with completion, whose hook kills it too.
    kills = 0;
    int completes = 0;
    TweenHandle completing = Float(value, 1.0f, 1.0f).SetId("c");
    completing
        .OnComplete([&] {
            ++completes;
            completing.Kill();
        })
        .OnKill([&] { ++kills; });
    EXPECT_EQ(Tweens::Kill(Value("c"), /*complete=*/true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    // Members of a sequence that is cleared, one of them killed before.
    kills = 0;
    TweenHandle a = Float(value, 1.0f, 1.0f).OnKill([&] { ++kills; });
    TweenHandle b = Float(value, 1.0f, 1.0f).OnKill([&] { ++kills; });
    TweenHandle sequence = Tweens::MakeSequence().Append(a).Append(b).OnKill([&] { ++kills; });
    // A member can be killed by itself and its hook runs at once; clearing later adds b and the
    // sequence, making 3.
    a.Kill();
    EXPECT_EQ(kills, 1);
    Frame(0.5f);
    Tweens::Clear();
    EXPECT_EQ(kills, 3);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusesItsObject) {
    float value = 0.0f;
    TweenHandle old = Float(value, 1.0f, 1.0f);
    Tween* object = old.Get();
    old.Kill();
    TweenHandle fresh = Float(value, 5.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(fresh.Get(), object) << "the object was reused";
    EXPECT_EQ(old.Get(), nullptr);
    // Had any of this reached the new tween, its delay would hold the value back and its complete
    // hook would fail the test.
    old.SetDelay(10.0f).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.Kill());
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    // Nor across hosts.
    TweenHandle kept = Float(value, 1.0f, 1.0f);
    Services next;
    Services::Scope scope(next);
    EXPECT_FALSE(kept);
    // Gives the new host a tween of its own, so that the old handle would have something to match
    // by mistake.
    Float(value, 1.0f, 1.0f);
    EXPECT_FALSE(kept);
}

TEST_F(TweenTest, AThrowingHookIsLoggedAndTheUpdateGoesOn) {
    Log::SetEcho(false);
    float value = 0.0f, next = 0.0f;
    int kills = 0;
    Float(value, 1.0f, 1.0f)
        .OnComplete([] { throw Error(ErrorKind::InvalidOperation, "hook failed"); })
        .OnKill([&] { ++kills; });
    Float(next, 1.0f, 1.0f).SetEase(Ease::Linear);
    int errors = Log::errorCount();
    // Inside the update the exception is caught and logged, the throwing tween still dies, and the
    // tween after it still reaches 1.
    Frame(1.0f);
    Log::SetEcho(true);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(kills, 1) << "still killed on completion";
    EXPECT_FLOAT_EQ(next, 1.0f);

    // A control lets the exception reach its caller, and the tween still dies on completion.
    TweenHandle completing = Float(value, 2.0f, 1.0f).OnComplete([] {
        throw Error(ErrorKind::InvalidOperation, "hook failed");
    });
    EXPECT_THROW(completing.Complete(), Error);
    EXPECT_FALSE(completing);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}
