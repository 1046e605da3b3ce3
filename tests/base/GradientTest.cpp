/*
 * Checks that Gradient sorts its keys, evaluates colour and alpha from two separate key lists,
 * holds the end values outside them and refuses NaN times.
 */
#include "base/Error.h"
#include "base/math/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;

namespace {

::testing::AssertionResult Same(Color a, Color e) {
    // The comparison is false for NaN, so a NaN channel fails the check.
    auto close = [](float x, float y) { return std::abs(x - y) < 1e-5f; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ")";
}

}  // namespace

TEST(GradientTest, BlendsColourAndAlphaKeysApart) {
    // Keys given out of order: red at 0, blue at 1; alpha 1 at 0.5, 0 at 1.
    Gradient g({{Color::Blue(), 1}, {Color::Red(), 0}}, {{0, 1}, {1, 0.5f}});
    struct Case {
        // At 0.25 alpha is still held at its first key's 1; 0.75 is halfway between the alpha keys
        // at 0.5 and 1, so alpha is 0.5.
        float time;
        Color expected;
    } cases[] = {
        {-1, {1, 0, 0, 1}},  // before the first key, it holds
        {0.25f, {0.75f, 0, 0.25f, 1}},
        {0.75f, {0.25f, 0, 0.75f, 0.5f}},
        {2, {0, 0, 1, 0}},  // after the last
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(g.Evaluate(c.time), c.expected)) << c.time;
    }
    EXPECT_EQ(g.colorKeys().front().time, 0);

    g.setMode(GradientMode::Fixed);
    EXPECT_TRUE(Same(g.Evaluate(0.25f), {0, 0, 1, 1})) << "fixed takes the next key";
}

TEST(GradientTest, EmptyIsOpaqueWhiteAndNanTimesAreRefused) {
    EXPECT_TRUE(Same(Gradient().Evaluate(0.3f), Color::White()));
    EXPECT_TRUE(Same(Gradient::Between({0, 0, 0, 0}, {1, 1, 1, 1}).Evaluate(0.5f),
                     {0.5f, 0.5f, 0.5f, 0.5f}));
    // A NaN time compares false with every other, so it would have no place in sorted order.
    EXPECT_THROW(Gradient({{Color::Red(), NAN}}, {}), Error);
}
