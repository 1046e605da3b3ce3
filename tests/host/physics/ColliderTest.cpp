/*
 * Checks what colliders report about their shape and how they turn down bad input. The first test
 * places one object per shape and compares its world bounds with figures worked out by hand. The
 * second gives a mesh a good triangle, sends a series of bad values to three colliders on the same
 * object, and then casts a ray to show that the first triangle is still the one in use.
 */
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/CharacterController.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/SphereCollider.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Orrin;

namespace {

using ColliderTest = Testing::HostFixture;

// The loop places each object at x 10, turned 45 degrees about Y, before it calls make. A case
// that needs another rotation or scale sets it in make, which therefore has to run last.
TEST_F(ColliderTest, BoundsEncloseTheShapeAtItsPlacement) {
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> make;
        Vector3 center, extents;
    };
    // The box has half sizes of 1, so its reach along X and Z is cos 45 + sin 45 = 1.414, while Y
    // stays at 1.
    const float diagonal = std::sqrt(2.0f);
    const std::vector<Case> cases = {
        // Turned 45 degrees about Y, a 2 x 2 x 2 box reaches out by the half diagonal.
        {"turned box",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>().setSize({2, 2, 2});
         },
         {10, 0, 0},
         {diagonal, 1, diagonal}},
        {"sphere off centre",
         [](SceneObject& o) {
             // The offset lies along the turn axis, so the 45 degrees leave it alone: (10, 0, 0)
             // plus (0, 3, 0) gives (10, 3, 0).
             o.AddComponent<SphereCollider>().setCenter({0, 3, 0});
         },
         {10, 3, 0},
         {0.5f, 0.5f, 0.5f}},
        {"capsule along Z",
         [](SceneObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             // Axis 2 is Z. The height counts the round ends, so 4 gives a reach of 2 along Z and
             // the radius of 0.5 across.
             capsule.setDirection(2);
             capsule.setHeight(4);
             o.transform().setRotation(Quaternion::Identity());
         },
         {10, 0, 0},
         {0.5f, 0.5f, 2}},
        // Always upright, and its radius grows with the wider of X and Z.
        {"character",
         [](SceneObject& o) {
             o.AddComponent<CharacterController>().setCenter({0, 1, 0});
             o.transform().setRotation(Quaternion::Identity());
             // The X scale of 2 doubles the radius from 0.5 to 1 in both X and Z, though Z itself
             // is not scaled. The Y scale of 1 leaves the half height at 1.
             o.transform().setLocalScale({2, 1, 1});
         },
         {10, 1, 0},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto* object = new SceneObject(c.shape);
        object->transform().setPosition({10, 0, 0});
        object->transform().setRotation(Quaternion::Euler(0, 45, 0));
        c.make(*object);
        // Asking for the base type finds whichever collider the case added.
        Bounds bounds = object->GetComponent<Collider>()->bounds();
        EXPECT_NEAR(bounds.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(bounds.center.y, c.center.y, 1e-4f);
        EXPECT_NEAR(bounds.center.z, c.center.z, 1e-4f);
        EXPECT_NEAR(bounds.extents.x, c.extents.x, 1e-4f);
        EXPECT_NEAR(bounds.extents.y, c.extents.y, 1e-4f);
        EXPECT_NEAR(bounds.extents.z, c.extents.z, 1e-4f);
    }
}

TEST_F(ColliderTest, BadShapesAreRefusedAndTheOldShapeStays) {
    auto* object = new SceneObject("mesh");
    auto& mesh = object->AddComponent<MeshCollider>();
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The good shape that has to outlast the refused calls: one triangle in the plane y = 0.
    mesh.SetMesh(points, std::vector<int>{0, 1, 2});
    // NaN makes every ordered comparison false, so a check written as "refuse if below zero" would
    // let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void()> call;
        ErrorKind kind;
    };
    auto& box = object->AddComponent<BoxCollider>();
    auto& capsule = object->AddComponent<CapsuleCollider>();
    const std::vector<Case> cases = {
        {"index count",
         [&] {
             // Two indices do not make a triangle, which is an error of the list as a whole. The
             // two cases after this have a proper count and one index outside 0 to 2, hence the
             // other error kind.
             mesh.SetMesh(points, std::vector<int>{0, 1});
         },
         ErrorKind::Argument},
        {"index past the end",
         [&] {
             mesh.SetMesh(points, std::vector<int>{0, 1, 3});
         },
         ErrorKind::ArgumentRange},
        {"negative index",
         [&] {
             mesh.SetMesh(points, std::vector<int>{0, -1, 2});
         },
         ErrorKind::ArgumentRange},
        {"vertex",
         [&] {
             // The empty index list is itself acceptable, so the NaN vertex is the one thing left
             // to refuse.
             mesh.SetMesh(std::vector<Vector3>{{nan, 0, 0}}, {});
         },
         ErrorKind::ArgumentRange},
        {"box size",
         [&] {
             box.setSize({1, nan, 1});
         },
         ErrorKind::ArgumentRange},
        {"capsule axis", [&] { capsule.setDirection(3); }, ErrorKind::ArgumentRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // This does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
    // Box and capsule sit on the same object and rise above y = 0. Left on, they would be met by
    // the ray before the triangle is.
    box.setEnabled(false);
    capsule.setEnabled(false);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    RaycastHit hit;
    // The point (0.2, 0.2) is inside the triangle, as x + z = 0.4 is below 1, so a hit at height 0
    // shows that the mesh still collides with its old shape.
    ASSERT_TRUE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
}

}  // namespace
