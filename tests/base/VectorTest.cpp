#include "MathExpect.h"

#include "base/Error.h"

using namespace Orrin;

TEST(VectorTest, EqualityToleratesRoundingOnly) {
    EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1, 2, 3 + 1e-6f}));
    EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1, 2, 3.001f}));
    EXPECT_EQ((Vector2{0.1f + 0.2f, 0}), (Vector2{0.3f, 0}));
    EXPECT_NE((Vector4{0, 0, 0, 1}), (Vector4{0, 0, 0, 1.001f}));
}

TEST(VectorTest, MeasuresAndNormalises) {
    EXPECT_FLOAT_EQ((Vector3{2, 3, 6}).magnitude(), 7);
    EXPECT_FLOAT_EQ((Vector3{2, 3, 6}).sqrMagnitude(), 49);
    EXPECT_TRUE(Near((Vector3{0, 0, 5}).normalized(), Vector3::Forward()));
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::Zero());
    Vector2 v{3, 4};
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector2{0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Vector4::Distance({1, 1, 1, 1}, {2, 2, 2, 2}), 2);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 0, 0}, {1, 3, 4}), 5);
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12);
}

TEST(VectorTest, ProjectsReflectsAndClamps) {
    struct Case {
        const char* what;
        Vector3 actual;
        Vector3 expected;
    } cases[] = {
        {"Project", Vector3::Project({3, 4, 0}, {2, 0, 0}), {3, 0, 0}},
        {"Project on zero", Vector3::Project({3, 4, 0}, Vector3::Zero()), Vector3::Zero()},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}},
        {"ClampMagnitude", Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}},
        {"ClampMagnitude short", Vector3::ClampMagnitude({3, 4, 0}, 6), {3, 4, 0}},
        {"MoveTowards", Vector3::MoveTowards({}, {10, 0, 0}, 3), {3, 0, 0}},
        {"MoveTowards arrives", Vector3::MoveTowards({}, {1, 1, 0}, 3), {1, 1, 0}},
        {"Lerp clamps", Vector3::Lerp({}, {2, 4, 6}, 2), {2, 4, 6}},
        {"LerpUnclamped", Vector3::LerpUnclamped({}, {2, 4, 6}, -0.5f), {-1, -2, -3}},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
        {"Min", Vector3::Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3}},
        {"Max", Vector3::Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.actual, c.expected)) << c.what;
    }
    EXPECT_TRUE(Near(Vector2::Reflect({1, -2}, Vector2::Up()), Vector2{1, 2}));
    EXPECT_TRUE(Near(Vector2::Perpendicular({1, 0}), Vector2::Up()));
    EXPECT_TRUE(Near(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), Vector4{0, 0, 0, 4}));
}

TEST(VectorTest, MeasuresAnglesWithTheirSense) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), {0, 5, 0}), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), {-1, 0, 0}), 180, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0);
    // Turning right towards forward is a turn to the left about up in this space.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90,
                1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90, 1e-4f);
}

TEST(VectorTest, SmoothDampReachesTheTargetAlongTheLine) {
    Vector3 position{};
    Vector3 velocity{};
    Vector3 target{3, 0, 4};
    float previous = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 30);
        float travelled = Vector3::Dot(position, target.normalized());
        ASSERT_GE(travelled, previous);
        ASSERT_LE(travelled, 5.0f);
        ASSERT_TRUE(Near(Vector3::Cross(position, target), Vector3::Zero()));
        previous = travelled;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    velocity = {0, 0, 100};
    EXPECT_EQ(
        Vector3::SmoothDamp({0, 0, 9}, {0, 0, 10}, velocity, 0.3f, Mathf::Infinity, 1.0f / 30),
        (Vector3{0, 0, 10}));
    EXPECT_EQ(velocity, Vector3::Zero());

    Vector2 flat{};
    Vector2 flatVelocity{};
    for (int frame = 0; frame < 30; ++frame) {
        flat = Vector2::SmoothDamp(flat, {100, 0}, flatVelocity, 0.5f, 4.0f, 1.0f / 30);
    }
    EXPECT_LE(flat.x, 4.0f);
}

TEST(VectorTest, IndexesComponentsAndRejectsOthers) {
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10);
    Vector4 w{1, 2, 3, 4};
    EXPECT_EQ(w[3], 4);
    for (int bad : {-1, 3}) {
        try {
            (void)v[bad];
            FAIL() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::IndexRange);
        }
    }
    EXPECT_THROW((void)Vector2{}[2], Error);
    EXPECT_EQ(Vector3::From(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector4::From(v, 1).ToVector3(), v);
}
