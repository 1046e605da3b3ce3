/*
 * Drives the legacy player with small clips and reads the height of the animated child to see
 * which clip is acting and with what weight. Clips are added under names, and each name gives
 * access to a state that holds its time and wrap mode. The tests step in exact quarter seconds, so
 * expected heights follow by plain arithmetic from the clip's ramp or the progress of a fade.
 */
#include "AnimationFixture.h"
#include "host/animation/AnimationState.h"
#include "support/ThrownKind.h"

#include <gtest/gtest.h>

using namespace Orrin;
using namespace Orrin::Testing;

namespace {

class LegacyAnimationTest : public AnimationFixture {};

TEST_F(LegacyAnimationTest, TheDefaultClipPlaysWhenSwitchedOnAndAClipPlayedOnceStopsAtItsEnd) {
    // The object is off while the clip is assigned, so that switching it on is what starts the
    // clip.
    hero->SetActive(false);
    auto& animation = hero->AddComponent<Animation>();
    animation.setClip(Rise("wave", 1, 4, WrapMode::Once));
    hero->SetActive(true);
    EXPECT_TRUE(animation.IsPlaying("wave"));
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(BodyY(), 2.0f);
    // Brings the total to 1.25 seconds, past the end of the one-second clip. Playing has stopped,
    // but the height stays at the ramp's end value instead of falling back.
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(BodyY(), 4.0f) << "the last frame is held";
    EXPECT_FALSE(animation.isPlaying());
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(BodyY(), 4.0f);
}

TEST_F(LegacyAnimationTest, CrossFadeMovesWeightFromOneStateToTheOther) {
    auto& animation = hero->AddComponent<Animation>();
    animation.setPlayAutomatically(false);
    Shared<AnimationClip> low(new AnimationClip());
    Shared<AnimationClip> high(new AnimationClip());
    AnimationCurve zero = AnimationCurve::Constant(0, 1, 0);
    AnimationCurve four = AnimationCurve::Constant(0, 1, 4);
    low->SetCurve("Body", Transform::StaticType(), "localPosition.y", &zero);
    high->SetCurve("Body", Transform::StaticType(), "localPosition.y", &four);
    animation.AddClip(low, "low");
    animation.AddClip(high, "high");
    // Both states loop because the test runs 1.25 seconds in all, longer than either one-second
    // clip, and a clip that ended would disturb the weights.
    animation["low"]->setWrapMode(WrapMode::Loop);
    animation["high"]->setWrapMode(WrapMode::Loop);
    animation.Play("low");
    Frames(1, 0.25);
    animation.CrossFade("high", 1.0f);
    // Half of the one-second fade has passed, so the height is 0 * 0.5 + 4 * 0.5 = 2. When the
    // fade completes the old state stops playing by itself.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(BodyY(), 2.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(BodyY(), 4.0f);
    EXPECT_FALSE(animation.IsPlaying("low"));
    EXPECT_TRUE(animation.IsPlaying("high"));
}

TEST_F(LegacyAnimationTest, StatesAreHandlesThatDieWithTheirClipAndStopRewinds) {
    auto& animation = hero->AddComponent<Animation>();
    animation.setPlayAutomatically(false);
    animation.AddClip(Rise("walk", 1, 1), "walk");
    // The handle does not keep the state alive: once the clip is removed it tests false, so
    // callers have to check it again after any removal.
    Ref<AnimationState> state(animation["walk"]);
    animation.Play("walk");
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(state->time(), 0.5f);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.5f);
    animation.Stop();
    EXPECT_FLOAT_EQ(state->time(), 0.0f);
    animation.RemoveClip("walk");
    EXPECT_FALSE(state);
    EXPECT_EQ(animation.GetClipCount(), 0);
    // A name without a clip is an ordinary failure reported by the result, while adding a null
    // clip throws.
    EXPECT_FALSE(animation.Play("walk"));
    EXPECT_EQ(ThrownKind([&] { animation.AddClip(nullptr, "none"); }), ErrorKind::ArgumentNull);
}

}  // namespace
