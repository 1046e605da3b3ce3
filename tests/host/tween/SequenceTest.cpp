/*
 * Builds sequences out of small float tweens and steps them with hand-picked frames, so that the
 * expected values can be worked out from the time passed. A sequence takes over the tweens
 * appended to it: they follow its clock, no longer count as playing by themselves and die with it.
 * The layout is fixed by the first step, so the tests build, then move, then check. Callbacks push
 * names or raise counters in locals, which show order and repeats.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

using namespace Orrin;
using TweenTesting::TweenTest;

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertPrependAndCallbacks) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> seen;
    TweenHandle a =
        Float(x, 10.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { seen.push_back("kill a"); });
    TweenHandle b =
        Float(x, 20.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { seen.push_back("kill b"); });
    TweenHandle c = Float(y, 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenHandle d = Float(z, 4.0f, 0.5f).SetEase(Ease::Linear);
    TweenHandle sequence = Tweens::MakeSequence()
                               .Append(a)
                               .Join(d)
                               .AppendCallback([&] { seen.push_back("between"); })
                               .Append(b)
                               .Insert(0.5f, c)
                               .PrependInterval(0.5f)
                               .OnComplete([&] { seen.push_back("complete"); })
                               .OnKill([&] { seen.push_back("kill sequence"); });
    // Timeline: a and d from 0.5, the callback at 1.5, b from 1.5 to 2.5, c from 1 to 2.
    EXPECT_FLOAT_EQ(sequence.Get()->duration(), 2.5f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1) << "members are driven by the sequence";

    // The prepended half second shifts everything after it, so at 0.25 nothing has started.
    Frame(0.25f);
    EXPECT_EQ(x, 0.0f);
    Frame(0.75f);  // 1.0
    // At 1.0 a is half through its second, giving 5, d has just used up its half second, and c is
    // only starting.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(z, 4.0f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    Frame(0.75f);  // 1.75: a finished, b started from where a ended
    // b reads its start when its turn comes: from 10 towards 20, a quarter in, gives 12.5.
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(seen, std::vector<std::string>{"between"});
    Frame(1.0f);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // The sequence completes before anything is killed, then the members die in the order they
    // were appended, and its own kill hook comes last.
    EXPECT_EQ(seen, (std::vector<std::string>{"between", "complete", "kill a", "kill b",
                                              "kill sequence"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, SequenceLoopsRestartTheirMembersOrRunBack) {
    struct Case {
        LoopType type;
        float atEnd;
        int callbacks;
    };
    // The callback sits at time 0. Restart passes it at the head of both loops, giving 2; Yoyo
    // runs the second loop from 10 down to 0 and leaves the count at 1.
    const Case cases[] = {{LoopType::Restart, 10.0f, 2}, {LoopType::Yoyo, 0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float x = 0.0f;
        int calls = 0;
        Tweens::MakeSequence()
            .AppendCallback([&] { ++calls; })
            .Append(Float(x, 10.0f, 1.0f).SetEase(Ease::Linear))
            .SetLoops(2, c.type);
        Frame(0.5f);
        Frame(1.0f);  // 0.5 into the second loop
        EXPECT_FLOAT_EQ(x, 5.0f);
        Frame(1.0f);
        EXPECT_FLOAT_EQ(x, c.atEnd);
        EXPECT_EQ(calls, c.callbacks);
    }
}

TEST_F(TweenTest, SequenceTakesOnlyFreeTweensBeforeItMoves) {
    float x = 0.0f;
    TweenHandle member = Float(x, 1.0f, 1.0f).SetId("member");
    TweenHandle first = Tweens::MakeSequence().Append(member);
    TweenHandle second = Tweens::MakeSequence().Append(member).Append(first).Append(second);
    EXPECT_FLOAT_EQ(first.Get()->duration(), 1.0f);
    EXPECT_FLOAT_EQ(second.Get()->duration(), 1.0f) << "took `first`, not the member again";
    EXPECT_FALSE(Tweens::IsTweening(Value("member"))) << "members leave the id index";
    EXPECT_FALSE(member.Pause()) << "its sequence drives it";
    Frame(0.1f);
    float y = 0.0f;
    second.Append(Float(y, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(second.Get()->duration(), 1.0f) << "a sequence that moved takes nothing";
    // The outer sequence counts as one even though `first` and the member go with it, and the
    // refused y tween stayed on its own.
    EXPECT_EQ(Tweens::Kill(TweenSelector::All()), 2) << "the second sequence and the loose tween";
    EXPECT_FALSE(member);
}

TEST_F(TweenTest, CompletingASequenceRunsNestedCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        float x = 0.0f;
        int nested = 0;
        int done = 0;
        Tweens::MakeSequence()
            .Append(Float(x, 3.0f, 1.0f).OnComplete([&] { ++nested; }))
            .AppendCallback([&] { ++nested; })
            .OnComplete([&] { ++done; });
        EXPECT_EQ(Tweens::Complete(TweenSelector::All(), withCallbacks), 1);
        EXPECT_FLOAT_EQ(x, 3.0f);
        EXPECT_EQ(done, 1);
        // The two nested runs are the member's complete hook and the appended callback; the
        // sequence's own hook runs either way.
        EXPECT_EQ(nested, withCallbacks ? 2 : 0);
        EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    }
}

TEST_F(TweenTest, AMemberWhoseTargetDiesStopsAloneAndTheSequenceGoesOn) {
    TweenTesting::Mover doomed;
    float x = 0.0f;
    int kills = 0;
    TweenHandle sequence = Tweens::MakeSequence()
                               .Append(Float(doomed, 5.0f, 1.0f).OnKill([&] { ++kills; }))
                               .Join(Float(x, 10.0f, 1.0f).SetEase(Ease::Linear))
                               .OnKill([&] { ++kills; });
    Frame(0.25f);
    int writes = doomed.writes;
    doomed.Destroy();
    Frame(0.25f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(doomed.writes, writes);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(kills, 2) << "the sequence, once; the dead member not again";
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, SequencesRestartRewindAndStopFromTheirOwnCallbacks) {
    float x = 0.0f;
    std::vector<std::string> seen;
    // Declared before it is assigned because the end callback captures it by reference and kills
    // through it.
    TweenHandle sequence;
    sequence = Tweens::MakeSequence()
                   .AppendCallback([&] { seen.push_back("start"); })
                   .Append(Float(x, 10.0f, 1.0f).SetEase(Ease::Linear))
                   .AppendCallback([&] {
                       seen.push_back("end");
                       sequence.Kill();
                   })
                   .AppendCallback([&] { seen.push_back("never"); })
                   .SetAutoKill(false);
    Frame(0.5f);
    EXPECT_TRUE(sequence.Restart());
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(sequence.Goto(0.75f, /*andPlay=*/true));
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_TRUE(sequence.PlayBackwards());
    // From 0.75 back to 0.25 stops short of the start callback at 0, so the list keeps its two
    // starts: the first frame and the one after Restart.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(sequence.PlayForward());
    // Reaches the end at 1.0, where the end callback kills the sequence; the last callback lies at
    // the same time and must still be skipped. With auto-kill off, that kill is what empties the
    // handle.
    Frame(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "start", "end"}));
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, MemberLoopsSetAfterAppendCountUntilTheSequenceMoves) {
    float x = 0.0f;
    float y = 0.0f;
    TweenHandle member = Float(x, 10.0f, 1.0f).SetEase(Ease::Linear);
    TweenHandle endless = Float(y, 1.0f, 0.5f).SetEase(Ease::Linear);
    TweenHandle sequence = Tweens::MakeSequence().Append(member).Join(endless);
    member.SetLoops(3, LoopType::Yoyo);
    endless.SetLoops(-1);  // endless loops count once in a sequence
    // Three loops of 1 s make the member 3 s long, and the endless one adds a single 0.5 s beside
    // it.
    EXPECT_FLOAT_EQ(sequence.Get()->duration(), 3.0f);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(x, 5.0f) << "running back in the second loop";
    member.SetLoops(1);
    EXPECT_FLOAT_EQ(sequence.Get()->duration(), 3.0f) << "the layout is fixed once it moves";
    Frame(1.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FALSE(sequence);
}
