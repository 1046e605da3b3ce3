/*
 * Runs the tween kinds beyond a plain float: rotations, typed text, shakes, punches, jumps, paths,
 * and interpolation of whole numbers, colours, rectangles and vectors. Each value lives in a local
 * slot that the tween reads and writes through two functions, and the tests look at the slot after
 * each frame. Expected values are worked out from the elapsed fraction of a one-second run. Vector
 * results are mostly compared with a tolerance, because rounding would upset an exact match.
 */
#include "TweenFixture.h"

#include "host/tween/EulerRotation.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Orrin;
using TweenTesting::TweenTest;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both functions capture `this`, so a slot must neither move nor die while a tween uses it; loops
// over cases therefore clear the tweens before the slot goes.
template <class T>
struct Slot {
    T value{};
    TweenGetter<T> Getter() {
        return [this] { return value; };
    }
    TweenSetter<T> Setter() {
        return [this](T v) { value = v; };
    }
};
}  // namespace

TEST_F(TweenTest, RotateModesReachTheirAnglesTheirOwnWay) {
    const float h = std::sqrt(0.5f);
    const Vector3 forward{0, 0, 1};
    struct Case {
        RotateMode mode;
        Vector3 start;  // Euler degrees
        Vector3 angles;
        float at;
        // Compared as a direction, since different angles can describe the same rotation.
        Vector3 forwardThen;  // where the forward axis points then, worked out by hand
    };
    const Case cases[] = {
        // Halfway to a quarter turn about Y.
        {RotateMode::Fast, {0, 0, 0}, {0, 90, 0}, 0.5f, {h, 0, h}},
        // Two full turns: the shortest way goes nowhere, the long way is half round at 1/4.
        {RotateMode::Fast, {0, 0, 0}, {0, 720, 0}, 0.25f, {0, 0, 1}},
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0.25f, {0, 0, -1}},
        // Tipped forward a quarter turn about X, then 45 degrees about Y: the world Y turn
        // leaves the axis pointing down, the local one turns it first.
        {RotateMode::WorldAxisAdd, {90, 0, 0}, {0, 90, 0}, 0.5f, {0, -1, 0}},
        {RotateMode::LocalAxisAdd, {90, 0, 0}, {0, 90, 0}, 0.5f, {h, -h, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Slot<Quaternion> rotation;
        rotation.value = EulerRotation::FromEuler(c.start);
        Tweens::Rotate(rotation.Getter(), rotation.Setter(), c.angles, 1.0f, c.mode)
            .SetEase(Ease::Linear);
        Frame(c.at);
        ExpectNear(rotation.value * forward, c.forwardThen);
        Tweens::Clear();
    }
}

TEST_F(TweenTest, EulerAnglesReadBackAsGiven) {
    // Angles come back in 0 to 360, so 350 is not read as -10. X stays away from 90, where Y and Z
    // turn about the same axis and cannot be told apart.
    for (Vector3 angles : {Vector3{30, 200, 10}, Vector3{0, 0, 0}, Vector3{350, 45, 300}}) {
        ExpectNear(EulerRotation::ToEuler(EulerRotation::FromEuler(angles)), angles, 1e-2f);
    }
}

TEST_F(TweenTest, TypedTextAppearsCharacterByCharacter) {
    struct Case {
        const char* start;
        const char* end;
        bool richText;
        float at;
        // The number of new characters is the whole part of `at` times the length: 0.5 * 5 = 2.5
        // gives He. Over an old text the rest stays, giving Hecd. With rich text the tags take no
        // time, so half of Hi shows one letter behind its opening tag; without it a bracket counts
        // as a character. The accented letter is two bytes but one character.
        const char* shown;
    };
    const Case cases[] = {
        {"", "Hello", true, 0.5f, "He"},       {"abcd", "Hello", true, 0.4f, "Hecd"},
        {"", "<b>Hi</b>", true, 0.5f, "<b>H"}, {"", "<b>Hi</b>", true, 1.0f, "<b>Hi</b>"},
        {"", "<b>", false, 0.34f, "<"},        {"", "h\xC3\xA9llo", true, 0.4f, "h\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Slot<std::string> text;
        text.value = c.start;
        Tweens::Type(text.Getter(), text.Setter(), c.end, 1.0f, c.richText).SetEase(Ease::Linear);
        Frame(c.at);
        EXPECT_EQ(text.value, c.shown);
        Tweens::Clear();
    }
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndComeBack) {
    auto run = [&](std::uint64_t seed, Vector3 strength) {
        // Seeding on every run makes the path depend on the arguments alone, which the comparisons
        // below rely on.
        Tweens::SetRandomSeed(seed);
        Slot<Vector3> position;
        position.value = {5, 5, 5};
        std::vector<Vector3> path;
        Tweens::Shake<Vector3>(position.Getter(), position.Setter(), 1.0f, strength)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { path.push_back(position.value); });
        for (int i = 0; i < 40; ++i) {
            Frame(0.025f);
        }
        Frame(0.01f);  // forty steps of 0.025 add up to a little less than a second
        EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
        Tweens::Clear();
        ExpectNear(position.value, {5, 5, 5});
        return path;
    };
    std::vector<Vector3> shaken = run(7, {1, 2, 3});
    float farthest = 0.0f;
    for (Vector3 p : shaken) {
        EXPECT_LE(std::fabs(p.x - 5), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 5), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.z - 5), 3.0f + 1e-4f);
        farthest = std::max(farthest, std::fabs(p.z - 5));
    }
    EXPECT_GT(farthest, 0.5f);
    EXPECT_EQ(run(7, {1, 2, 3}), shaken) << "one seed, one shake";
    EXPECT_NE(run(8, {1, 2, 3}), shaken);
    for (Vector3 p : run(7, {1, 1, 0})) {
        EXPECT_EQ(p.z, 5.0f) << "a flat shake stays in its plane";
    }
}

TEST_F(TweenTest, PunchSwingsOutAndBackAndJumpsHop) {
    Slot<Vector3> punched;
    // Ten swings in one second: the first reaches 9/10 of the punch at 0.1 s.
    Tweens::Punch<Vector3>(punched.Getter(), punched.Setter(), {0, 2, 0}, 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.1f);
    ExpectNear(punched.value, {0, 1.8f, 0});
    // The second swing points the other way and is weaker: 2 * 8/10 = 1.6, below zero.
    Frame(0.1f);
    ExpectNear(punched.value, {0, -1.6f, 0});
    Frame(1.0f);
    ExpectNear(punched.value, {0, 0, 0});

    Slot<Vector3> jumper;
    // No ease is set, yet x is 2.5 after a quarter of the run, so a jump advances evenly by
    // default.
    Tweens::Jump<Vector3>(jumper.Getter(), jumper.Setter(), {10, 0, 0}, 2.0f, 1, 1.0f);
    Frame(0.25f);
    ExpectNear(jumper.value, {2.5f, 1.5f, 0});  // 2 * 4 * 0.25 * 0.75
    Frame(0.25f);
    ExpectNear(jumper.value, {5, 2, 0});
    Frame(0.5f);
    ExpectNear(jumper.value, {10, 0, 0});
}

TEST_F(TweenTest, PathsRunAtEvenSpeedAndReportTheirPoints) {
    Slot<Vector3> position;
    std::vector<int> reached;
    Tweens::Path(position.Getter(), position.Setter(), {{10, 0, 0}, {10, 10, 0}}, 1.0f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int index) { reached.push_back(index); });
    // The path starts at the slot's own value, the origin, and is 20 long, so a quarter is 5 along
    // the first leg; 0.75 is 15, which is 5 up the second.
    Frame(0.25f);
    ExpectNear(position.value, {5, 0, 0});
    Frame(0.5f);
    ExpectNear(position.value, {10, 5, 0});
    Frame(0.25f);
    ExpectNear(position.value, {10, 10, 0});
    // Index 0 is the starting position, then come the two given points.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));

    // A curve passes through its points too.
    Slot<Vector3> curved;
    float nearest = 100.0f;
    Tweens::Path(curved.Getter(), curved.Setter(), {{10, 0, 0}, {10, 10, 0}}, 1.0f,
                 PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            Vector3 d = curved.value - Vector3{10, 0, 0};
            nearest = std::min(nearest, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        });
    // Small steps matter here: 200 of them over about 20 units put samples about 0.1 apart, so one
    // has to fall within 0.2 of the middle point if the curve goes through it.
    for (int i = 0; i < 200; ++i) {
        Frame(0.005f);
    }
    EXPECT_LT(nearest, 0.2f);
    ExpectNear(curved.value, {10, 10, 0});
}

TEST_F(TweenTest, EveryValueKindInterpolates) {
    Slot<int> number;
    Tweens::To<int>(number.Getter(), number.Setter(), 10, 1.0f).SetEase(Ease::Linear);
    Slot<Color> colour;
    Tweens::To<Color>(colour.Getter(), colour.Setter(), Color{1, 0.5f, 0, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Slot<Rect> rect;
    Tweens::To<Rect>(rect.Getter(), rect.Setter(), Rect{2, 4, 6, 8}, 1.0f).SetEase(Ease::Linear);
    Slot<Vector2> anchor;
    Tweens::To<Vector2>(anchor.Getter(), anchor.Setter(), Vector2{4, -4}, 1.0f)
        .SetEase(Ease::Linear);
    // All slots start at zero, alpha included, so every part is 0.26 of its target.
    Frame(0.26f);
    EXPECT_EQ(number.value, 3);  // 2.6 rounds up
    EXPECT_EQ(colour.value, (Color{0.26f, 0.13f, 0, 0.26f}));
    EXPECT_EQ(rect.value, (Rect{0.52f, 1.04f, 1.56f, 2.08f}));
    EXPECT_EQ(anchor.value, (Vector2{1.04f, -1.04f}));
}
