/*
 * Checks how 4x4 matrices are stored, multiplied, inverted and taken apart again. Points worked
 * out by hand pin the conventions: columns are stored one after another, the right-hand factor
 * acts first, and projections look along -z with depth running from -1 to 1. Singular matrices and
 * bad indices are checked too.
 */
#include "MathExpect.h"

#include "base/Error.h"

using namespace Orrin;

TEST(MatrixTest, StoresColumnsAndIndexesRowPlusFourTimesColumn) {
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(m[14], 3);  // m23
    EXPECT_EQ(m(2, 3), 3);
    EXPECT_EQ(m.GetColumn(3), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(m.GetRow(2), (Vector4{0, 0, 1, 3}));
    m.SetColumn(0, {5, 6, 7, 8});
    EXPECT_EQ(m(3, 0), 8);
    m.SetRow(1, {9, 9, 9, 9});
    // Row 1, column 3 is 1 + 4 * 3 = 13; transposing moves it to row 3, column 1.
    EXPECT_EQ(m[13], 9);
    EXPECT_EQ(m.transpose()(3, 1), 9);
    EXPECT_EQ(m.transpose()(1, 3), m(3, 1));
    using Misuse = void (*)(Matrix4x4&);
    // Lambdas that capture nothing convert to plain function pointers. Each one here makes a
    // single read out of range: index 16, row 4 or column -1.
    Misuse misuses[] = {[](Matrix4x4& x) { (void)x[16]; }, [](Matrix4x4& x) { (void)x(4, 0); },
                        [](Matrix4x4& x) { (void)x.GetColumn(-1); }};
    for (Misuse bad : misuses) {
        try {
            bad(m);
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::IndexRange);
        }
    }
}

TEST(MatrixTest, TransformsScaleThenRotateThenMove) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (1, 0, 0) is scaled to (2, 0, 0), turned by the yaw to (0, 0, -2), then moved to (1, 2, 1).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), Vector3{1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), Vector3{1, 2, 1}));
    // Directions are scaled and turned but not moved.
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), Vector3{0, 0, -2}));
    // 2 * 2 * 2 from the scale; a rotation contributes a factor of 1.
    EXPECT_NEAR(m.determinant(), 8, 1e-4f);
    Matrix4x4 moveThenScale = Matrix4x4::Scale({2, 2, 2}) * Matrix4x4::Translate({1, 0, 0});
    Matrix4x4 scaleThenMove = Matrix4x4::Translate({1, 0, 0}) * Matrix4x4::Scale({2, 2, 2});
    // The right-hand factor acts first: 1 moves to 2 and is scaled to 4. In the other order 1 is
    // scaled to 2 and moves to 3.
    EXPECT_TRUE(Near(moveThenScale.MultiplyPoint({1, 0, 0}), Vector3{4, 0, 0}));
    EXPECT_TRUE(Near(scaleThenMove.MultiplyPoint({1, 0, 0}), Vector3{3, 0, 0}));
    EXPECT_TRUE(Near(Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0)) * Vector4{0, 0, 1, 0},
                     Vector4{0, -1, 0, 0}));
}

TEST(MatrixTest, InverseUndoesTheTransform) {
    // The perspective matrix has a bottom row other than (0, 0, 0, 1), so an inverse that only
    // handled affine matrices would fail here.
    Matrix4x4 cases[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 0.5f}),
        Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::Identity()));
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::Identity()));
    }
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0);
    // Flattening y cannot be undone, so the zero matrix comes back in place of a division by zero.
    EXPECT_EQ(flat.inverse(), Matrix4x4::Zero());
    EXPECT_TRUE(Matrix4x4::Identity().isIdentity());
}

TEST(MatrixTest, PerspectiveMapsTheFrustumToClipSpace) {
    // 90 degrees makes the slope 1: x / aspect and y over the distance ahead (-z).
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 101);
    EXPECT_NEAR(p(0, 0), 0.5f, 1e-6f);
    // With near 1 and far 101 this is -(101 + 1) / 100, and the element beside it is -2 * 101 * 1
    // / 100.
    EXPECT_NEAR(p(2, 2), -1.02f, 1e-6f);
    EXPECT_NEAR(p(2, 3), -2.02f, 1e-6f);
    EXPECT_EQ(p(3, 2), -1);
    // On the near plane clip z is 1.02 - 2.02 = -1 with w = 1; on the far plane it is 101 with w =
    // 101, which divides to 1.
    EXPECT_TRUE(Near(p.MultiplyPoint({1, 1, -1}), Vector3{0.5f, 1, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({10, -20, -101}), Vector3{5.0f / 101, -20.0f / 101, 1}));
    // The plain product leaves the divide by w undone. Values around 100 need the looser
    // tolerance.
    EXPECT_TRUE(Near(p * Vector4{10, -20, -101, 1}, Vector4{5, -20, 101, 101}, 1e-3f));

    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 0}), Vector3{1, 1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, -10}), Vector3{-1, -1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5}), Vector3{0, 0, 0}));
}

TEST(MatrixTest, LooksAtATargetAndGivesBackScaleAndRotation) {
    Matrix4x4 look = Matrix4x4::LookAt({5, 0, 0}, {0, 0, 0}, Vector3::Up());
    // The matrix takes local points to world space: five units ahead of the eye at x = 5 lies the
    // target.
    EXPECT_TRUE(Near(look.MultiplyPoint3x4({0, 0, 5}), Vector3{0, 0, 0}));
    EXPECT_TRUE(SameRotation(look.rotation(), Quaternion::Euler(0, 270, 0)));

    struct Case {
        // The half turn has w = 0, so reading a rotation back must not rely on dividing by w.
        Quaternion rotation;
        // A mirrored matrix shows that a sign was flipped but not on which axis; it is read back
        // on x, which is why the mirrored row negates x.
        Vector3 scale;
    } cases[] = {
        {Quaternion::Euler(10, 20, 30), {2, 3, 4}},
        {Quaternion::Euler(0, 180, 0), {1, 1, 1}},
        {Quaternion::Euler(-60, 45, 200), {-2, 3, 4}},
    };
    for (const Case& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, c.rotation, c.scale);
        EXPECT_TRUE(Near(m.lossyScale(), c.scale)) << c.scale;
        EXPECT_TRUE(SameRotation(m.rotation(), c.rotation)) << c.scale;
    }
}
