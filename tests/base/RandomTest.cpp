/*
 * Checks the random generator: fixed sequences for a seed, copying and restoring its state, the
 * bounds of its ranges, and the shapes it samples. The last test covers the default stream, which
 * belongs to the host whose scope is open. Seeds are fixed throughout, so the statistical checks
 * give the same result on each run.
 */
#include "MathExpect.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Random.h"

#include <climits>
#include <vector>

using namespace Orrin;

TEST(RandomTest, GivesTheSameSequenceForASeedEverywhere) {
    Random random(42);
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 4; ++i) {
        bits.push_back(random.NextBits());
    }
    // Pins the raw output; a change to the seeding or to the generator's steps breaks sequences
    // that depend on a seed.
    EXPECT_EQ(bits, (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));

    random.Seed(42);
    // The upper 24 bits of the same first word, 1776835114 / 256 = 6940762, over 2^24 - 1, so that
    // 1 itself can be reached.
    EXPECT_EQ(random.value(), 6940762 / 16777215.0f);
    EXPECT_EQ(random.value(), 16270330 / 16777215.0f);
    EXPECT_EQ(random.value(), 66840 / 16777215.0f);

    Random dice(7);
    std::vector<int> rolls;
    for (int i = 0; i < 6; ++i) {
        // The upper end is left out, so this rolls 1 to 6.
        rolls.push_back(dice.Range(1, 7));
    }
    EXPECT_EQ(rolls, (std::vector<int>{6, 5, 3, 3, 1, 2}));
}

TEST(RandomTest, ForksAndResumesThroughItsState) {
    Random a(99);
    // Moves on from the seed, so that the state kept below is more than a fresh start.
    a.NextBits();
    // A copy takes the state along and then draws on its own.
    Random fork = a;
    Random::State kept = a.state();
    std::uint32_t next = a.NextBits();
    EXPECT_EQ(fork.NextBits(), next);
    Random resumed(0);
    resumed.setState(kept);
    EXPECT_EQ(resumed.NextBits(), next);
    EXPECT_NE(Random(1).NextBits(), Random(2).NextBits());
    try {
        resumed.setState({});
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Argument);
    }
}

TEST(RandomTest, StaysInsideItsRanges) {
    Random random(5);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        int n = random.Range(0, 4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        ++counts[n];
        float f = random.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        // Float ranges may be given backwards and may include both ends.
        float reversed = random.Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
        // The width of this range does not fit in an int, so it has to be worked out in a wider or
        // unsigned type.
        int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    for (int count : counts) {
        // The standard deviation of each count is about 27, so 150 is more than five of them.
        EXPECT_NEAR(count, 1000, 150);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range gives back its first bound.
    EXPECT_EQ(random.Range(3, 1), 3);
}

TEST(RandomTest, DrawsPointsRotationsAndColours) {
    Random random(11);
    Vector3 sum;
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(random.insideUnitCircle().sqrMagnitude(), 1.0f);
        Vector3 inside = random.insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        sum += inside;
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = random.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        Color c = random.ColorHSV(0, 1, 1, 1, 0.5f, 0.5f, 0.2f, 0.4f);
        // The largest channel of an HSV colour equals its value, fixed here at 0.5.
        ASSERT_NEAR(c.maxColorComponent(), 0.5f, 1e-5f);
        ASSERT_GE(c.a, 0.2f);
        ASSERT_LE(c.a, 0.4f);
    }
    // Points spread evenly average out near the centre; a lean to one side would show here.
    EXPECT_LT((sum / 500).magnitude(), 0.1f);
}

TEST(RandomTest, EachHostOwnsADefaultStreamThatItSeeds) {
    std::uint32_t first = 0;
    {
        Services host;
        Services::Scope scope(host);
        Random::SeedDefault(42);
        first = Random::Default().NextBits();
        // Moves this host's stream on, so that a stream shared between hosts would show up in the
        // next block.
        Random::Default().NextBits();
    }
    EXPECT_EQ(first, 1776835114u);
    {
        Services host;
        Services::Scope scope(host);
        // Until it is seeded, the default stream matches seed 0.
        EXPECT_EQ(Random::Default().NextBits(), Random(0).NextBits());
        Random::SeedDefault(42);
        EXPECT_EQ(Random::Default().NextBits(), first);
    }
    try {
        // Both scopes have closed, so there is no host to ask and the call must throw.
        Random::Default();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::InvalidOperation);
    }
}
