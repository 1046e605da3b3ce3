/*
 * Checks how rotations are built, combined, read back and interpolated. Euler angles turn about Z,
 * then X, then Y, and products act from right to left; the expected directions are worked out by
 * hand from those two rules. Since q and -q are the same rotation, many checks compare the turning
 * effect and not the four components.
 */
#include "MathExpect.h"

using namespace Orrin;

TEST(QuaternionTest, EulerAnglesReadBackInTheirCanonicalRange) {
    struct Case {
        Vector3 given;
        // X reads back between 0 and 90 or from 270 up to 360. An X of 100 becomes 180 - 100 = 80,
        // with half a turn added to Y and Z; 200 becomes -20, which is 340. Looking straight down
        // leaves Y - Z, 30 - 40 = 350, and straight up leaves Y + Z, 30 + 40 = 70.
        Vector3 readBack;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{370, -20, 725}, {10, 340, 5}},
        {{-45, 0, 0}, {315, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 360}, {0, 0, 0}},
        {{-720, 360, -360}, {0, 0, 0}},
        // Past a quarter turn about X the same rotation reads back the other way round.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        {{200, 10, 20}, {340, 190, 200}},
        // Looking straight down or up, Z folds into Y.
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.given);
        Vector3 angles = q.eulerAngles();
        EXPECT_TRUE(NearAngles(angles, c.readBack)) << c.given;
        // The angles may differ from those given, but they must rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << c.given;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            // Adding 360 to a tiny negative angle rounds to exactly 360 in float, which has to
            // come back as 0.
            EXPECT_LT(angles[i], 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    struct Case {
        Vector3 angles;
        Vector3 vector;
        Vector3 expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // Z first takes up to left, then Y takes left to forward.
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
        {{90, 90, 0}, Vector3::Right(), Vector3::Back()},
    };
    for (const Case& c : cases) {
        // In the last row X leaves right where it is, and Y then takes it to back.
        EXPECT_TRUE(Near(Quaternion::Euler(c.angles) * c.vector, c.expected)) << c.angles;
    }
}

TEST(QuaternionTest, ComposesRightToLeft) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // The pitch turns about right and leaves it alone, then the yaw takes it to back. In the other
    // order the yaw takes right to back, and the pitch lifts back to up.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Right(), Vector3::Back()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Right(), Vector3::Up()));
    EXPECT_EQ(Quaternion::Inverse(yaw * pitch) * (yaw * pitch), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(yaw) * Vector3::Right(), Vector3::Forward()));
}

TEST(QuaternionTest, LooksAlongAForwardDirection) {
    struct Case {
        const char* what;
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    } cases[] = {
        {"ahead", Vector3::Forward(), Vector3::Up(), Quaternion::Identity()},
        {"right", {3, 0, 0}, Vector3::Up(), Quaternion::Euler(0, 90, 0)},
        {"behind", Vector3::Back(), Vector3::Up(), Quaternion::Euler(0, 180, 0)},
        {"down at 45", {0, -1, 1}, Vector3::Up(), Quaternion::Euler(45, 0, 0)},
        {"rolled", Vector3::Forward(), Vector3::Right(), Quaternion::Euler(0, 0, 270)},
        {"zero", Vector3::Zero(), Vector3::Up(), Quaternion::Identity()},
    };
    // The directions need not have unit length, and a zero forward gives the identity. With right
    // as the up vector the roll is 270 degrees, since 90 would take up to left.
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected)) << c.what;
    }
    // With up along forward no roll is defined; forward must still be met.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(QuaternionTest, BuildsRotationsFromAxesAndDirections) {
    // The axis has length 2, so it must be normalised first. A zero axis cannot be, and gives the
    // identity.
    EXPECT_EQ(Quaternion::AngleAxis(90, {0, 2, 0}), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Right(), {0, 4, 0}) * Vector3::Right(),
                     Vector3::Up()));
    // Opposite vectors have a zero cross product and so no single axis. Many half turns would do,
    // so only the place where the vector lands is checked.
    for (Vector3 from : {Vector3::Forward(), Vector3::Right(), Vector3{1, 1, 1}}) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, -from) * from, -from)) << from;
    }
    float angle = 0;
    Vector3 axis;
    // The axis went in with length 2 and comes back with length 1.
    Quaternion::AngleAxis(60, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::Forward()));
}

TEST(QuaternionTest, InterpolatesAlongTheShorterArc) {
    Quaternion start = Quaternion::Identity();
    Quaternion end = Quaternion::Euler(0, 90, 0);
    // The same rotation as end with its signs turned. Its dot product with start is about -0.71,
    // so blending the raw components would go the long way, through 270 degrees.
    Quaternion endFlipped{-end.x, -end.y, -end.z, -end.w};
    Quaternion half = Quaternion::Euler(0, 45, 0);
    EXPECT_EQ(Quaternion::Slerp(start, end, 0.5f), half);
    EXPECT_EQ(Quaternion::Slerp(start, endFlipped, 0.5f), half);
    // Slerp clamps its parameter to 1; the unclamped form carries on to 2 * 90 = 180 degrees.
    EXPECT_EQ(Quaternion::Slerp(start, end, 2.0f), end);
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_EQ(Quaternion::Lerp(start, endFlipped, 0.5f), half);
    // At such a small angle the sine that slerp divides by is almost zero, yet the halfway point
    // must still come out right.
    EXPECT_EQ(Quaternion::Slerp(start, Quaternion::Euler(0, 0.01f, 0), 0.5f),
              Quaternion::Euler(0, 0.005f, 0));
    EXPECT_NEAR(Quaternion::Angle(start, end), 90, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(end, endFlipped), 0);
    EXPECT_EQ(Quaternion::RotateTowards(start, end, 30), Quaternion::Euler(0, 30, 0));
    // The step of 200 is larger than the 90 degrees left, so the turn stops at the end.
    EXPECT_EQ(Quaternion::RotateTowards(start, end, 200), end);
}
