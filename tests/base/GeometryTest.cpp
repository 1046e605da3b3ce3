/*
 * Checks the shapes used for spatial queries: rays, planes, axis-aligned boxes and flat
 * rectangles. Ray directions are kept at length 1, so the distances that Raycast and IntersectRay
 * report are true lengths along the ray. Touching counts differently by type: a box includes its
 * faces, while a rectangle leaves out its upper edges.
 */
#include "MathExpect.h"

#include "base/math/Bounds.h"
#include "base/math/Plane.h"
#include "base/math/Rect.h"

using namespace Orrin;

TEST(GeometryTest, RayKeepsAUnitDirection) {
    Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.direction(), Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(2), (Vector3{1, 2, 5}));
    ray.setDirection({0, -3, 0});
    EXPECT_EQ(ray.GetPoint(1), (Vector3{1, 1, 3}));
}

TEST(GeometryTest, PlaneMeasuresSidesAndMeetsRays) {
    Plane floor(Vector3{0, 3, 0}, Vector3{0, 2, 0});
    EXPECT_EQ(floor.normal(), Vector3::Up());
    // distance is minus the dot product of the normal and a point on the plane, so a floor at
    // height 2 has -2. A point's own distance is positive on the side the normal faces.
    EXPECT_FLOAT_EQ(floor.distance(), -2);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({5, 5, 5}), 3);
    EXPECT_TRUE(floor.GetSide({5, 5, 5}));
    EXPECT_FALSE(floor.GetSide({0, 0, 0}));
    EXPECT_TRUE(floor.SameSide({0, 3, 0}, {9, 9, 9}));
    EXPECT_FALSE(floor.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({3, 7, 1}), (Vector3{3, 2, 1}));
    EXPECT_EQ(floor.flipped().GetDistanceToPoint({5, 5, 5}), -3);

    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        // The slanted ray drops 8 while also moving 8 sideways, so it travels 8 * sqrt(2).
        float enter;
    } cases[] = {
        {"from above", Ray({0, 10, 0}, Vector3::Down()), true, 8},
        {"slanted", Ray({0, 10, 0}, {1, -1, 0}), true, 8 * 1.41421356f},
        {"away", Ray({0, 10, 0}, Vector3::Up()), false, -8},
        {"parallel", Ray({0, 10, 0}, Vector3::Right()), false, 0},
    };
    for (const Case& c : cases) {
        // Starts at 99 to show that a miss also writes the output: a plane behind the ray gives a
        // negative distance, a parallel one gives 0.
        float enter = 99;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hits) << c.what;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.what;
    }
    // The order of the three points sets the way the normal faces; swapping two would turn it
    // around.
    Plane facing({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(facing.normal(), Vector3::Forward());
}

TEST(GeometryTest, BoundsGrowAndTestWithFacesInside) {
    Bounds box = Bounds::FromCenterSize({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(box.max(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({1.5f, 0, 0}, {2, 1, 1})));
    EXPECT_EQ(box.ClosestPoint({5, 5, 0}), (Vector3{1, 2, 0}));
    // The nearest point is (1, 2, 0), so this is 4 * 4 + 3 * 3 = 25.
    EXPECT_FLOAT_EQ(box.SqrDistance({5, 5, 0}), 25);
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0);

    Bounds grown = box;
    grown.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(grown.center, (Vector3{2, 0, 0}));
    EXPECT_EQ(grown.size(), (Vector3{6, 4, 6}));
    grown.Encapsulate(Bounds::FromMinMax({0, 0, 0}, {1, 10, 1}));
    EXPECT_EQ(grown.max(), (Vector3{5, 10, 3}));
    // Expand adds to the full size, half on each side, so 2 turns 6 x 12 x 6 into 8 x 14 x 8.
    grown.Expand(2);
    EXPECT_EQ(grown.size(), (Vector3{8, 14, 8}));
    grown.Expand({0, 0, -8});
    EXPECT_EQ(grown.extents.z, 0);
}

TEST(GeometryTest, BoundsMeetRays) {
    Bounds box = Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
    } cases[] = {
        {"head on", Ray({-10, 0, 0}, Vector3::Right()), true, 9},
        {"slanted", Ray({-3, -3, 0}, {1, 1, 0}), true, 2 * 1.41421356f},
        {"from inside", Ray({0.5f, 0, 0}, Vector3::Up()), true, 0},
        {"pointing away", Ray({-10, 0, 0}, Vector3::Left()), false, 0},
        {"parallel beside", Ray({-10, 2, 0}, Vector3::Right()), false, 0},
        {"along a face", Ray({-10, 1, 0}, Vector3::Right()), true, 9},
    };
    for (const Case& c : cases) {
        float distance = 0;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hits) << c.what;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
        }
    }
}

TEST(GeometryTest, RectsIncludeLowerEdgesOnly) {
    Rect r = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 3}));
    EXPECT_TRUE(r.Overlaps(Rect{3, 5, 2, 2}));
    EXPECT_FALSE(r.Overlaps(Rect{4, 2, 1, 1}));
    // The y of 2 is clamped to 1 and so gives the upper edge, 6.
    EXPECT_EQ(r.NormalizedToPoint({0.5f, 2}), (Vector2{2.5f, 6}));
    EXPECT_EQ(r.PointToNormalized({2.5f, 0}), (Vector2{0.5f, 0}));
    // Moving one edge keeps the opposite one, so the width grows from 3 to 4. setCenter then keeps
    // that 4 by 4 size and moves the rectangle.
    r.setXMin(0);
    EXPECT_EQ(r.xMax(), 4);
    r.setCenter({0, 0});
    EXPECT_EQ(r.min(), (Vector2{-2, -2}));
}
