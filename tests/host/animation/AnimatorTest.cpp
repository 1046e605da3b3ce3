/*
 * Plays small state machines on Hero in quarter-second frames and checks the state, the transition
 * and Body's height after them. Most clips rise in a straight line, so the height shows which clip
 * played and how far. Frames lets time pass, while Update(0) evaluates the machine at a
 * standstill. Parameters and the controller are set first, since a transition is taken only in a
 * later update.
 */
#include "AnimationFixture.h"
#include "host/animation/AnimatorOverrideController.h"
#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;
using namespace Orrin::Testing;

namespace {

// A quarter is exact in binary, so summed frames land exactly on times such as 0.5 and 1.5, where
// the exit time checks need them.
constexpr double Quarter = 0.25;
using Type = AnimatorControllerParameterType;

AnimatorCondition When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    AnimatorCondition condition;
    condition.mode = mode;
    condition.parameter = std::move(parameter);
    condition.threshold = threshold;
    return condition;
}

// All the conditions must hold together. Exit time and duration keep their defaults unless the
// caller sets them afterwards.
AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions) {
    AnimatorStateTransition transition;
    transition.destinationState = std::move(destination);
    transition.conditions = std::move(conditions);
    return transition;
}

class AnimatorTest : public AnimationFixture {};

TEST_F(AnimatorTest, ATriggerWaitsForTheExitTimeAndTheExitReturnsToTheDefault) {
    AnimatorState idle = State("Idle", Rise("idle", 1, 1));
    AnimatorStateTransition jump = To("Jump", {When(AnimatorConditionMode::If, "jump")});
    jump.hasExitTime = true;
    // In a looping state the exit time comes round once a cycle, at 0.5, 1.5, 2.5 and so on. The
    // trigger is set at 0.75, so the first chance to leave is 1.5.
    jump.exitTime = 0.5f;
    idle.transitions.push_back(jump);
    AnimatorState jumping = State("Jump", Rise("jump", 1, 10, WrapMode::Once));
    // This transition has no destination and no condition: the exit time alone starts it, and
    // leaving the machine leads back to the default state, Idle.
    AnimatorStateTransition back;
    back.isExit = true;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    jumping.transitions.push_back(back);
    // The states are copied into the list here, so their transitions have to be added before this
    // line.
    Animator& animator = AnimatorOn(Machine({idle, jumping}, {Parameter("jump", Type::Trigger)}));

    Frames(3, Quarter);  // Idle at 0.75: this cycle's exit time has passed
    animator.SetTrigger("jump");
    Frames(2, Quarter);  // 1.25: still waiting for the next cycle's half
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.IsInTransition(0));
    Frames(1, Quarter);  // 1.5: taken, and the trigger with it
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Jump"));
    Frames(1, Quarter);  // the blend of no time ends; Jump has played a quarter
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // A quarter of the one-second clip that rises by 10.
    EXPECT_FLOAT_EQ(BodyY(), 2.5f);
    // Three frames bring Jump from 0.25 to its exit time of 1.0, and the fourth completes the
    // change to Idle.
    Frames(4, Quarter);  // Jump reached its end and went back to Idle
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A full second takes Idle past its half again, where a trigger still set would start another
    // jump.
    Frames(4, Quarter);  // no trigger left: Idle stays
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, AnUpdateOfNoTimeTakesTransitionsWhoseConditionsHold) {
    Shared<AnimatorController> machine =
        Machine({State("Idle", Rise("idle", 1, 1)), State("Run", Rise("run", 1, 4)),
                 State("Hit", Rise("hit", 1, 8))},
                {Parameter("state", Type::Int), Parameter("index", Type::Int)});
    // These transitions are tried whatever state is playing, so neither Idle nor Run needs its
    // own.
    machine->layers[0].anyStateTransitions = {
        To("Run", {When(AnimatorConditionMode::Equals, "state", 1)}),
        To("Hit", {When(AnimatorConditionMode::Equals, "state", 2),
                   When(AnimatorConditionMode::Greater, "index", 0)}),
    };
    Animator& animator = AnimatorOn(machine);
    Frames(1, Quarter);

    animator.SetInteger("state", 1);
    // The parameter alone changes nothing; this update checks the conditions and starts the blend
    // although no time passes.
    animator.Update(0);
    ASSERT_TRUE(animator.IsInTransition(0));
    std::vector<AnimatorClipInfo> next = animator.GetNextAnimatorClipInfo(0);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].clip->name(), "run");
    animator.Update(0);
    EXPECT_TRUE(animator.IsInTransition(0)) << "no time passed, so the blend goes on";
    Frames(2, Quarter);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // The parameter "state" is still 1, so the condition for Run still holds; taking it again
    // would restart Run over and over.
    EXPECT_FALSE(animator.IsInTransition(0)) << "a transition from any state keeps its own state";

    animator.SetInteger("state", 2);
    animator.Update(0);
    EXPECT_FALSE(animator.IsInTransition(0)) << "index is still 0";
    animator.SetInteger("index", 3);
    animator.Update(0);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Hit"));
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTime) {
    struct Case {
        WrapMode wrap;
        float normalizedTime;
        float y;
    };
    // The clip rises by 2 in 2 seconds, so y is twice the played fraction. Loop at 1.25 wraps to
    // 0.25 and gives 0.5; Once at 1.5 stays at the end and gives 2; PingPong at 1.25 is on its way
    // back at 0.75 and gives 1.5.
    const Case cases[] = {
        {WrapMode::Loop, 0.5f, 1.0f},
        {WrapMode::Loop, 1.25f, 0.5f},
        {WrapMode::Once, 1.5f, 2.0f},
        {WrapMode::PingPong, 1.25f, 1.5f},
    };
    for (const Case& c : cases) {
        Animator& animator = AnimatorOn(Machine(
            {State("Idle", Rise("idle", 1, 0)), State("Walk", Rise("walk", 2, 2, c.wrap))}));
        animator.Play("Walk", 0, c.normalizedTime);
        AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        // The time is reported as it was given, not wrapped into 0 to 1, and can be read before
        // the next update.
        EXPECT_FLOAT_EQ(info.normalizedTime, c.normalizedTime);
        EXPECT_FLOAT_EQ(info.length, 2.0f);
        EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
        EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
        EXPECT_TRUE(info.IsName("Base Layer.Walk"));
        // Applies the pose at the new time without moving on from it.
        animator.Update(0);
        EXPECT_FLOAT_EQ(BodyY(), c.y) << c.normalizedTime;
        // Hero is shared by all passes; an Animator left on it would also move Body in the next
        // one.
        Object::DestroyImmediate(&animator);
    }
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsAStateThatIsPlayingAndFindsStatesByHash) {
    Animator& animator =
        AnimatorOn(Machine({State("Idle", Rise("idle", 1, 1)), State("Walk", Rise("walk", 1, 2))}));
    Frames(2, Quarter);
    animator.Play("Idle");
    // Two frames had brought Idle to 0.5, and Play without a time does not start it again. Walk,
    // which was not playing, begins at 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.Play(Animator::StringToHash("Walk"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    // The expected message is announced before the call that logs it. An unknown state is reported
    // and the current one goes on.
    ExpectLogged("no state \"Swim\"");
    animator.Play("Swim");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimePoseAndEvents) {
    Shared<AnimationClip> clip = Rise("walk", 1, 4);
    clip->AddEvent(Event(0.75f, "Step"));
    Animator& animator = AnimatorOn(Machine({State("Walk", clip)}));
    // The log sits on Hero, the object that carries the Animator, to hear the clip's events.
    auto& log = hero->AddComponent<EventLog>();
    Frames(2, Quarter);
    animator.setSpeed(0);
    // Two seconds of frames at speed 0 keep the time at 0.5, short of the event at 0.75.
    Frames(8, Quarter);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(BodyY(), 2.0f);
    EXPECT_TRUE(log.heard.empty());
    animator.setSpeed(2);
    // At speed 2 a quarter-second frame covers half a second, from 0.5 to 1.0, and passes the
    // event exactly once.
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(ThrownKind([&] { animator.setSpeed(NAN); }), ErrorKind::ArgumentRange);
}

TEST_F(AnimatorTest, AStateSpeedParameterScalesItsTime) {
    AnimatorState walk = State("Walk", Rise("walk", 1, 4));
    walk.speedParameter = "pace";
    Animator& animator = AnimatorOn(Machine({walk}, {Parameter("pace", Type::Float)}));
    animator.SetFloat("pace", 0.5f);
    Frames(2, Quarter);
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // Half a second of frames at a pace of 0.5 plays a quarter of the one-second clip.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 0.5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesOverItsDuration) {
    Shared<AnimationClip> low(new AnimationClip());
    Shared<AnimationClip> high(new AnimationClip());
    // Both curves are flat, so the height depends on the blend weights alone and not on where
    // either clip stands.
    AnimationCurve zero = AnimationCurve::Constant(0, 1, 0);
    AnimationCurve four = AnimationCurve::Constant(0, 1, 4);
    low->SetCurve("Body", Transform::StaticType(), "localPosition.y", &zero);
    high->SetCurve("Body", Transform::StaticType(), "localPosition.y", &four);
    low->setWrapMode(WrapMode::Loop);
    high->setWrapMode(WrapMode::Loop);
    Animator& animator = AnimatorOn(Machine({State("Low", low), State("High", high)}));
    Frames(1, Quarter);
    animator.CrossFadeInFixedTime("High", 1.0f);
    Frames(2, Quarter);
    // Half of the one-second fade has passed: 0 * 0.5 + 4 * 0.5 is 2.
    EXPECT_FLOAT_EQ(BodyY(), 2.0f);
    // Until the fade ends, the state being left still counts as the current one, here with the
    // other half of the weight.
    std::vector<AnimatorClipInfo> current = animator.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_FLOAT_EQ(current[0].weight, 0.5f);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(BodyY(), 4.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("High"));
}

TEST_F(AnimatorTest, AnOverrideSwapsAClipForEveryStateThatUsesIt) {
    Shared<AnimationClip> placeholder = Rise("_run", 1, 1);
    Shared<AnimationClip> own = Rise("run", 1, 8);
    Shared<AnimatorController> shared =
        Machine({State("Run", placeholder), State("Dash", placeholder)});
    Shared<AnimatorOverrideController> layer(new AnimatorOverrideController(shared));
    AnimatorOn(layer);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(BodyY(), 0.5f);

    // The key is the name of the original clip, not of a state, so this one entry serves both Run
    // and Dash.
    layer->Set("_run", own);
    Frames(1, Quarter);
    // The time runs on through the swap: 0.75 of the new clip's rise of 8 is 6, where a restart
    // would have given 2.
    EXPECT_FLOAT_EQ(BodyY(), 6.0f) << "the playing state takes the new clip at once";
    EXPECT_EQ(layer->Get("_run"), own.TryGet());
    std::vector<AnimationClip*> clips = layer->animationClips();
    // The list has one entry per state, so a clip used by two states appears twice.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1], own.TryGet());
    EXPECT_EQ(shared->animationClips()[0], placeholder.TryGet()) << "the shared machine keeps it";
    EXPECT_EQ(layer->overridesCount(), 1);

    // A null clip takes the override away. The next frame brings the time to 1.0, which the loop
    // wraps to the start, at height 0.
    layer->Set("_run", nullptr);
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(BodyY(), 0.0f) << "back on the placeholder, a whole cycle in";
}

TEST_F(AnimatorTest, ADestroyedControllerLeavesTheAnimatorIdle) {
    Shared<AnimatorController> machine = Machine({State("Walk", Rise("walk", 1, 4))});
    Animator& animator = AnimatorOn(machine);
    Frames(1, Quarter);
    // Destroys the controller while machine and the Animator still refer to it; the Animator then
    // reports null and no layers.
    Object::DestroyImmediate(machine.TryGet());
    Frames(2, Quarter);
    EXPECT_EQ(animator.runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator.layerCount(), 0);
    // Body stays where the last played frame put it, a quarter of 4.
    EXPECT_FLOAT_EQ(BodyY(), 1.0f);
}

TEST_F(AnimatorTest, SwitchingOffAndOnStartsOverUnlessTheStateIsKept) {
    Animator& animator =
        AnimatorOn(Machine({State("Idle", Rise("idle", 1, 1)), State("Walk", Rise("walk", 1, 2))},
                           {Parameter("fast", Type::Bool)}));
    // Each pass sets the same state and parameter first, so only the keep flag can explain a
    // different outcome. Without it both the state and the parameter go back to their defaults.
    for (bool keep : {false, true}) {
        animator.setKeepAnimatorStateOnDisable(keep);
        animator.Play("Walk", 0, 0.5f);
        animator.SetBool("fast", true);
        hero->SetActive(false);
        hero->SetActive(true);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"), keep);
        EXPECT_EQ(animator.GetBool("fast"), keep);
    }
}

TEST_F(AnimatorTest, MistakesWithParametersWarnAndBadLayersThrow) {
    Animator& animator =
        AnimatorOn(Machine({State("Idle", Rise("idle", 1, 1))}, {Parameter("speed", Type::Float)}));
    ExpectLogged("no parameter \"missing\"");
    animator.SetFloat("missing", 1);
    ExpectLogged("a float parameter \"speed\", not a integer");
    // A set call of another type is logged and dropped, so the float keeps its starting value of
    // 0.
    animator.SetInteger("speed", 1);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 0.0f);
    // The machine has only layer 0. Unlike an unknown parameter name, a bad layer or a NaN value
    // throws.
    EXPECT_EQ(ThrownKind([&] { animator.GetCurrentAnimatorStateInfo(1); }), ErrorKind::IndexRange);
    EXPECT_EQ(ThrownKind([&] { animator.Play("Idle", -2); }), ErrorKind::IndexRange);
    EXPECT_EQ(ThrownKind([&] { animator.SetFloat("speed", NAN); }), ErrorKind::ArgumentRange);
}

TEST_F(AnimatorTest, StringToHashIsTheCommonCrc32) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(Animator::StringToHash("The quick brown fox jumps over the lazy dog"),
              static_cast<int>(0x414FA339u));
    // The hash is a signed int, so a checksum above 0x7FFFFFFF comes out negative, here
    // -873187034; a negative hash is a normal value.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
}

}  // namespace
