/*
 * Plays single float tweens against a clock the tests advance by hand, covering timing settings,
 * loops, hooks and the playback controls. Tweens::Update moves just the tweens of the pass it is
 * given, by a scaled and an unscaled time, and Frame passes the same number for both. Apart from
 * the test of the defaults, checked values use a linear ease, which keeps value and time in
 * proportion. A tween dies on completion unless auto-kill is off, so a finished one no longer
 * counts as playing and its handle is empty.
 */
#include "TweenFixture.h"

#include <functional>
#include <vector>

using namespace Orrin;
using TweenTesting::Mover;
using TweenTesting::TweenTest;

TEST_F(TweenTest, DefaultsPlayAtOnceEaseQuadOutAndDieOnCompletion) {
    Mover mover;
    int completed = 0;
    int killed = 0;
    TweenHandle tween =
        Float(mover, 10.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mover.value, 7.5f);  // QuadOut(0.5) = 0.75
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mover.value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween);
    EXPECT_FALSE(Tweens::IsTweening(mover.AsTarget()));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, StartValueIsReadOnceAtTheFirstStep) {
    Mover mover;
    mover.value = 0.0f;
    Float(mover, 10.0f, 1.0f).SetEase(Ease::Linear);
    mover.value = 4.0f;  // moved again before the tween's first step
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mover.value, 7.0f);
    mover.value = 100.0f;  // a later change does not move the start
    Frame(0.25f);
    // 4 + 0.75 * 6 = 8.5: each step computes from the stored start, so the 100 is simply
    // overwritten.
    EXPECT_FLOAT_EQ(mover.value, 8.5f);
}

TEST_F(TweenTest, LoopTypesRestartRunBackOrCarryOn) {
    struct Case {
        LoopType type;
        float atQuarterPastOne;
        float atEnd;
    };
    // Linear 0 -> 10 over 1 s, two loops.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 10.0f},
        {LoopType::Yoyo, 7.5f, 0.0f},
        {LoopType::Incremental, 12.5f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0.0f;
        int steps = 0;
        Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] {
            ++steps;
        });
        Frame(0.5f);
        EXPECT_FLOAT_EQ(value, 5.0f);
        // 1.25 s in total, a quarter into loop two: Restart is at 2.5 again, Yoyo comes down from
        // 10 to 7.5, Incremental climbs from 10 to 12.5.
        Frame(0.75f);
        EXPECT_FLOAT_EQ(value, c.atQuarterPastOne);
        // Far past the end at 2 s. The value stops where the last loop ends and the surplus adds
        // no third step.
        Frame(5.0f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndKeepCounting) {
    float value = 0.0f;
    TweenHandle tween = Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    // One frame crosses a thousand loops; the remaining 0.25 s gives 2.5, and the loop count must
    // not be lost.
    Frame(1000.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(tween.Get()->completedLoops(), 1000);
    // An endless tween has no end to jump to, so it is not counted and stays alive.
    EXPECT_EQ(Tweens::Complete(TweenSelector::All()), 0);
    EXPECT_TRUE(tween);
}

TEST_F(TweenTest, SettingsShapeTheRun) {
    // How the less obvious values come out: the delay leaves 0.25 of 0.75 s, so 2 + 8 * 0.25 = 4;
    // the relative from runs from 12 back to 2, so 7 at half; speed-based needs 8 s for 8 units,
    // so 4 after 2 s; snapping turns 4.4 into 4.
    struct Case {
        const char* name;
        std::function<void(TweenHandle)> setup;
        std::vector<std::pair<float, float>> frames;  // scaled, unscaled seconds
        float expected;
    };
    // Every case: linear, from 2 towards 10 over 1 s unless it says otherwise.
    const Case cases[] = {
        {"delay carries the rest of the frame",
         [](TweenHandle t) { t.SetDelay(0.5f); },
         {{0.25f, 0.25f}, {0.5f, 0.5f}},
         4.0f},
        {"relative ends at start plus end",
         [](TweenHandle t) { t.SetRelative(); },
         {{1.0f, 1.0f}},
         12.0f},
        {"from runs from the end value back",
         [](TweenHandle t) { t.From(); },
         {{0.25f, 0.25f}},
         8.0f},
        {"relative from starts at start plus end",
         [](TweenHandle t) { t.From(true); },
         {{0.5f, 0.5f}},
         7.0f},
        {"speed-based reads the duration as units a second",
         [](TweenHandle t) { t.SetSpeedBased(); },
         {{2.0f, 2.0f}},
         4.0f},
        {"snapping rounds", [](TweenHandle t) { t.SetSnapping(); }, {{0.3f, 0.3f}}, 4.0f},
        {"own time scale", [](TweenHandle t) { t.SetTimeScale(2.0f); }, {{0.25f, 0.25f}}, 6.0f},
        {"scaled time by default", [](TweenHandle) {}, {{0.0f, 0.5f}}, 2.0f},
        {"independent update runs on real time",
         [](TweenHandle t) { t.SetUpdate(true); },
         {{0.0f, 0.5f}},
         6.0f},
        {"a paused tween holds", [](TweenHandle t) { t.Pause(); }, {{0.5f, 0.5f}}, 2.0f},
        {"goto jumps", [](TweenHandle t) { t.Goto(0.75f); }, {}, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 2.0f;
        TweenHandle tween = Float(value, 10.0f, 1.0f).SetEase(Ease::Linear);
        c.setup(tween);
        for (auto [scaled, unscaled] : c.frames) {
            Tweens::Update(UpdateType::Normal, scaled, unscaled);
        }
        EXPECT_FLOAT_EQ(value, c.expected);
        // The tween holds a pointer to this round's `value`, so it has to go before the variable
        // does.
        Tweens::Clear();
    }
}

TEST_F(TweenTest, EachUpdateTypeMovesInItsOwnPass) {
    float normal = 0.0f, late = 0.0f, fixed = 0.0f;
    Float(normal, 1.0f, 1.0f).SetEase(Ease::Linear);
    Float(late, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
    Float(fixed, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    Tweens::Update(UpdateType::Normal, 0.5f, 0.5f);
    Tweens::Update(UpdateType::Fixed, 0.25f, 0.25f);
    EXPECT_FLOAT_EQ(normal, 0.5f);
    EXPECT_FLOAT_EQ(late, 0.0f);
    EXPECT_FLOAT_EQ(fixed, 0.25f);
}

TEST_F(TweenTest, HooksRunInTheirOrder) {
    std::vector<std::string> seen;
    float value = 0.0f;
    Float(value, 1.0f, 1.0f)
        .SetDelay(0.1f)
        .OnStart([&] { seen.push_back("start"); })
        .OnPlay([&] { seen.push_back("play"); })
        .OnUpdate([&] { seen.push_back("update"); })
        .OnStepComplete([&] { seen.push_back("step"); })
        .OnComplete([&] { seen.push_back("complete"); })
        .OnKill([&] { seen.push_back("kill"); });
    // Still inside the 0.1 s delay, so even the start hook has to wait.
    Frame(0.05f);
    EXPECT_TRUE(seen.empty());
    Frame(0.5f);
    Frame(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "play", "update", "update", "step",
                                              "complete", "kill"}));
}

TEST_F(TweenTest, ControlsPlayPauseRewindRestartAndFlip) {
    float value = 0.0f;
    // Without this the handle would go empty at the first completion and the later checks would
    // have no tween to control.
    TweenHandle tween = Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Frame(0.5f);
    EXPECT_TRUE(tween.Pause());
    EXPECT_FALSE(tween.Pause());  // already paused
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.TogglePause());
    EXPECT_TRUE(tween.Flip());  // now backwards
    // Flipping keeps the position: from 5 the tween runs back a quarter second to 2.5.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    int rewinds = 0;
    tween.OnRewind([&] { ++rewinds; });
    Frame(1.0f);  // back at the start: it stops there
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(tween.Get()->isPlaying());
    EXPECT_FALSE(tween.PlayBackwards());  // nothing left to play backwards
    EXPECT_TRUE(tween.PlayForward());
    Frame(2.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween) << "kept: auto-kill is off";
    EXPECT_FALSE(tween.Play()) << "complete";
    EXPECT_TRUE(tween.Restart());
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.Rewind());
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Already at the start, so nothing changes and the control reports false.
    EXPECT_FALSE(tween.Rewind());
    EXPECT_TRUE(tween.Complete());
    EXPECT_FLOAT_EQ(value, 10.0f);
}
