/*
 * Pins down how AnimationCurve evaluates between its keys, wraps times outside them and edits the
 * key list. Keys are written as {time, value, inTangent, outTangent}. Where a test loops over a
 * table, its assertions print the case on failure. The editing test works on one curve from top to
 * bottom, so an expected index depends on the calls before it.
 */
#include "base/Error.h"
#include "base/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;

TEST(AnimationCurveTest, InterpolatesThroughTangents) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        // Between two keys the result is a cubic Hermite blend. The ease at 0.25 gives 3 * 0.0625
        // - 2 * 0.015625 = 0.15625. The bulge has value 0 at both ends and gets 0.125 + 0.125 =
        // 0.25 from its tangents alone. An infinite outTangent turns the segment into a step that
        // holds until the next key's time.
        float expected;
    } cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.5f, 4},
        {"tangents bulge", AnimationCurve({{0, 0, 0, 1}, {1, 0, -1, 0}}), 0.5f, 0.25f},
        {"steps before the next key", AnimationCurve({{0, 0, 0, INFINITY}, {1, 5, 0, 0}}), 0.99f,
         0},
        {"steps at the next key", AnimationCurve({{0, 0, 0, INFINITY}, {1, 5, 0, 0}}), 1, 5},
        {"no keys", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{2, 7, 0, 0}}), -50, 7},
        {"three keys", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}}), 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(AnimationCurveTest, WrapsBeforeAndAfterItsKeys) {
    // value = time - 1 between the keys at 1 and 3.
    struct Case {
        WrapMode pre;
        WrapMode post;
        // Time is folded into the span of 2 that starts at 1. For 4.5 that is 3.5 past the first
        // key: Loop takes 3.5 mod 2 = 1.5, while PingPong runs back from 4 and gives 0.5. Exactly
        // on a repeat, at 7, Loop reads the first key and not the last.
        float time;
        float expected;
    } cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 4.5f, 2},
        {WrapMode::Clamp, WrapMode::ClampForever, 4.5f, 2},
        {WrapMode::Clamp, WrapMode::Once, 4.5f, 2},
        {WrapMode::Clamp, WrapMode::Default, 4.5f, 2},
        {WrapMode::Clamp, WrapMode::Loop, 4.5f, 1.5f},
        {WrapMode::Clamp, WrapMode::Loop, 7.0f, 0},
        {WrapMode::Clamp, WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::Clamp, WrapMode::PingPong, 5.0f, 0},
        {WrapMode::Clamp, WrapMode::Loop, 0.5f, 0},
        {WrapMode::ClampForever, WrapMode::Loop, -3, 0},
        {WrapMode::Loop, WrapMode::Clamp, 0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 0.5f},
        {WrapMode::PingPong, WrapMode::Clamp, -1.0f, 2},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.setPreWrapMode(c.pre);
        curve.setPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << int(c.pre) << " " << int(c.post) << " at " << c.time;
    }
    // An eased fade that bounces: 0 at 0, 1 at 1, 0 again at 2.
    AnimationCurve fade = AnimationCurve::EaseInOut(0, 0, 1, 1);
    fade.setPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(fade.Evaluate(1), 1, 1e-6f);
    EXPECT_NEAR(fade.Evaluate(2), 0, 1e-6f);
    EXPECT_NEAR(fade.Evaluate(1.75f), 0.15625f, 1e-5f);
}

TEST(AnimationCurveTest, KeepsKeysSortedWithOneAtATime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({2, 20, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    // An add at a taken time replaces that key and returns its index, so the length stays 3.
    EXPECT_EQ(curve.AddKey({1, 11, 0, 0}), 1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 11);

    // Moving the key from 0 to 5 re-sorts the times to 1, 2, 5, and the returned index is the
    // key's new place.
    EXPECT_EQ(curve.MoveKey(0, {5, 50, 0, 0}), 2);
    EXPECT_EQ(curve[0].time, 1);
    EXPECT_EQ(curve[2].time, 5);
    // Onto a taken time the key stays at its own.
    EXPECT_EQ(curve.MoveKey(2, {1, 51, 0, 0}), 2);
    EXPECT_EQ(curve[2].time, 5);
    EXPECT_EQ(curve[2].value, 51);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2);

    // Keys passed in bulk are sorted too, and of the two at time 3 the later one in the list wins.
    AnimationCurve unsorted({{3, 3, 0, 0}, {1, 1, 0, 0}, {3, 4, 0, 0}});
    EXPECT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted[1].value, 4);
}

TEST(AnimationCurveTest, RejectsBadIndicesAndTimelessKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    auto expectKind = [](ErrorKind kind, auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), kind);
        }
    };
    // The curve has keys 0 and 1, so 2 is the first index past the end.
    expectKind(ErrorKind::IndexRange, [&] { curve.RemoveKey(2); });
    expectKind(ErrorKind::IndexRange, [&] { curve.MoveKey(-1, {}); });
    expectKind(ErrorKind::IndexRange, [&] { (void)curve[5]; });
    expectKind(ErrorKind::IndexRange, [&] { curve.SmoothTangents(9, 0); });
    expectKind(ErrorKind::Argument, [&] { curve.AddKey({NAN, 1, 0, 0}); });
    expectKind(ErrorKind::Argument, [&] { curve.setKeys({{0, 0, 0, 0}, {NAN, 1, 0, 0}}); });
    EXPECT_EQ(curve.length(), 2);
}

TEST(AnimationCurveTest, SmoothsTangentsFromTheNeighbours) {
    // Slopes 1 towards the previous key and 2 towards the next.
    struct Case {
        // The weight runs from -1 for the previous slope to 1 for the next and is clamped, so 5
        // acts as 1. At 0 the tangent is the mean, (1 + 2) / 2 = 1.5.
        float weight;
        float tangent;
    } cases[] = {{0, 1.5f}, {-1, 1}, {1, 2}, {5, 2}};
    for (const Case& c : cases) {
        AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}});
        curve.SmoothTangents(1, c.weight);
        EXPECT_FLOAT_EQ(curve[1].inTangent, c.tangent) << c.weight;
        EXPECT_FLOAT_EQ(curve[1].outTangent, c.tangent) << c.weight;
    }
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 2);
    // The two-argument AddKey picks the tangents itself; here both neighbouring slopes are 1, so
    // they come out as 1.
    EXPECT_EQ(line.AddKey(1, 1), 1);
    EXPECT_FLOAT_EQ(line[1].outTangent, 1);
    EXPECT_NEAR(line.Evaluate(0.5f), 0.5f, 1e-6f);
}
