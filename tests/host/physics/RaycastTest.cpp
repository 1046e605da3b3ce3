/*
 * Casts rays at colliders with known positions and compares what is met with results worked out by
 * hand. The tests cover the surface point and normal of each shape, precision far from the origin,
 * filters and unusable rays, and the order of RaycastAll. Others move, switch off, reparent or
 * destroy objects and cast again with no simulation step between, so a query has to see the
 * current state by itself. Most scenes are built with Box, and points and normals are compared
 * through ExpectNear.
 */
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

class RaycastTest : public Testing::HostFixture {
protected:
    // Makes an object with a box collider centred on the given place, so a unit box at height y
    // has its top at y + 0.5. The layer is a number from which callers build the mask 1 << layer.
    SceneObject& Box(std::string name, Vector3 at, Vector3 size = {1, 1, 1}, int layer = 0) {
        auto* object = new SceneObject(std::move(name));
        object->transform().setPosition(at);
        object->setLayer(layer);
        object->AddComponent<BoxCollider>().setSize(size);
        return *object;
    }
};

// Compares by component, so a failure shows which axis is off. Failures are reported from inside
// this helper; the SCOPED_TRACE of a calling loop tells which case they belong to.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A unit cube's worth of triangles: 8 corners at +-0.5, faces split in two.
const std::vector<Vector3> kCube = {
    {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
    {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
// Two triangles for each of the six faces, all wound the same way: the cross product of the first
// two edges points into the cube. For 0, 1, 2 on the face at z -0.5 that is +Z. Turning single
// triangles round would break this agreement.
const std::vector<int> kCubeTriangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                         3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};

// The shapes stand at the origin, so the expected points follow from their sizes alone. A box 4
// high is met from above at y = 2, and a capsule of height 6 along X at x = 3.
TEST_F(RaycastTest, EachShapeIsMetAtItsSurfaceFacingTheRay) {
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> make;
        Vector3 origin, direction;
        Vector3 point, normal;
    };
    const std::vector<Case> cases = {
        {"box",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>().setSize({2, 4, 2});
         },
         {0, 10, 0},
         {0, -1, 0},
         {0, 2, 0},
         {0, 1, 0}},
        {"box centre",
         [](SceneObject& o) {
             // The centre moves the box within its object: 3 plus the half size 0.5 puts the face
             // at x = 3.5.
             o.AddComponent<BoxCollider>().setCenter({3, 0, 0});
         },
         {10, 0, 0},
         {-1, 0, 0},
         {3.5f, 0, 0},
         {1, 0, 0}},
        {"sphere",
         [](SceneObject& o) { o.AddComponent<SphereCollider>().setRadius(2); },
         {-10, 0, 0},
         {1, 0, 0},
         {-2, 0, 0},
         {-1, 0, 0}},
        {"capsule along Y",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {0, 10, 0},
         {0, -1, 0},
         {0, 1, 0},
         {0, 1, 0}},
        {"capsule along X",
         [](SceneObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.setDirection(0);
             capsule.setHeight(6);
         },
         {10, 0, 0},
         {-1, 0, 0},
         {3, 0, 0},
         {1, 0, 0}},
        {"convex mesh",
         [](SceneObject& o) {
             auto& mesh = o.AddComponent<MeshCollider>();
             // Convex is set here before the mesh is given; TriggerTest does it the other way
             // round, so both orders have to work.
             mesh.setConvex(true);
             mesh.SetMesh(kCube, kCubeTriangles);
         },
         {0, 0, -10},
         {0, 0, 1},
         {0, 0, -0.5f},
         {0, 0, -1}},
        {"concave mesh",
         [](SceneObject& o) { o.AddComponent<MeshCollider>().SetMesh(kCube, kCubeTriangles); },
         {0, 0, 10},
         {0, 0, -1},
         {0, 0, 0.5f},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto* object = new SceneObject(c.shape);
        c.make(*object);
        RaycastHit hit;
        // The direction is made three units long on purpose. Distance has to stay in world units:
        // from y 10 to the box top at 2 it is 8, not a third of that.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction * 3.0f, hit));
        // The hull keeps a thin margin around its faces.
        ExpectNear(hit.point, c.point, 2e-3f);
        ExpectNear(hit.normal, c.normal, 1e-3f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 2e-3f);
        EXPECT_EQ(hit.collider()->sceneObject().name(), c.shape);
        // The next shape goes to the same place, so this one must be gone before its ray is cast.
        Object::DestroyImmediate(object);
    }
}

// Near 10000 neighbouring floats lie about 0.001 apart. The hit height is held to 0.0001, so it
// must not carry the rounding of a sum at that size; the distance, itself near 10000, is allowed
// 0.001.
TEST_F(RaycastTest, AGroundRayFromTenThousandUpFindsAUnitBoxExactly) {
    // Far from the origin on every axis, as the ground probe casts.
    for (Vector3 at :
         {Vector3{0, 0, 0}, Vector3{-9000, 3, 7000}, Vector3{12345.5f, 0, -4321.25f}}) {
        SCOPED_TRACE(at.x);
        SceneObject& box = Box("ground", at, {1, 1, 1}, 9);
        RaycastHit hit;
        // The limit of 10000 just suffices: with the box at height 0 the top is 9999.5 away. The
        // mask picks layer 9, where the box was put.
        ASSERT_TRUE(Physics::Raycast({at.x, 10000, at.z}, Vector3::Down(), hit, 10000, 1 << 9));
        EXPECT_NEAR(hit.point.y, at.y + 0.5f, 1e-4f);
        EXPECT_NEAR(hit.distance, 10000 - (at.y + 0.5f), 1e-3f);
        ExpectNear(hit.normal, Vector3::Up());
        // Just off the box's edge there is nothing.
        EXPECT_FALSE(Physics::Raycast({at.x + 0.51f, 10000, at.z}, Vector3::Down(), 10000));
        Object::DestroyImmediate(&box);
    }
}

// The front faces are at z 4.5 and 9.5. A limit of 4.4 therefore falls short of the near box and
// 4.6 reaches it. A zero direction, a negative limit or a NaN anywhere in the ray counts as
// meeting nothing and raises no error.
TEST_F(RaycastTest, LayerMasksDistancesAndBadRaysSelectWhatIsMet) {
    Box("near", {0, 0, 5}, {1, 1, 1}, 3);
    Box("far", {0, 0, 10}, {1, 1, 1}, 4);
    struct Case {
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        const char* expected;  // null: nothing met
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, "near"},
        {{0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 4, "far"},
        {{0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 5, nullptr},
        {{0, 0, 0}, {0, 0, 1}, 4.4f, Physics::AllLayers, nullptr},
        {{0, 0, 0}, {0, 0, 1}, 4.6f, Physics::AllLayers, "near"},
        {{0, 0, 0}, {0, 0, -1}, Physics::Infinity, Physics::AllLayers, nullptr},
        // A ray from inside a box does not meet that box.
        {{0, 0, 5}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, "far"},
        {{0, 0, 0}, {0, 0, 0}, Physics::Infinity, Physics::AllLayers, nullptr},
        {{0, 0, 0}, {0, 0, 1}, -1.0f, Physics::AllLayers, nullptr},
        {{0, 0, 0}, {nan, 0, 1}, Physics::Infinity, Physics::AllLayers, nullptr},
        {{nan, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, nullptr},
        {{0, 0, 0}, {0, 0, 1}, nan, Physics::AllLayers, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool met = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        EXPECT_EQ(met, c.expected != nullptr) << c.maxDistance << " " << c.mask;
        // The name is compared only when a hit was both made and expected, since a null expected
        // cannot be compared with a string.
        if (met && c.expected) {
            EXPECT_EQ(hit.collider()->sceneObject().name(), c.expected);
        }
    }
}

TEST_F(RaycastTest, RaycastAllMeetsTriggersAndEachColliderOnceNearestFirst) {
    // The objects are made in the order 30, 10, 20 along Z, so a result in order of creation would
    // fail the nearest-first check.
    Box("c", {0, 0, 30}).GetComponent<BoxCollider>()->setIsTrigger(true);
    Box("a", {0, 0, 10}, {1, 1, 1}, 2);
    auto* mesh = new SceneObject("mesh");
    mesh->transform().setPosition({0, 0, 20});
    // The ray through the middle runs along the diagonal shared by two triangles, on the front
    // face and again on the back. These possible meetings must come out as one hit.
    mesh->AddComponent<MeshCollider>().SetMesh(kCube, kCubeTriangles);

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& hit : hits) {
            out.push_back(hit.collider()->sceneObject().name());
        }
        return out;
    };
    auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(names(all), (std::vector<std::string>{"a", "mesh", "c"}));
    // The mesh is met on its front face, not on the back one as well.
    EXPECT_NEAR(all[1].distance, 19.5f, 1e-4f);
    // The front face of "c" is at 29.5, beyond the limit of 25, while that of the mesh is at 19.5.
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 25)),
              (std::vector<std::string>{"a", "mesh"}));
    // This mask has every bit but that of layer 2, which takes out "a" alone.
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, ~(1 << 2))),
              (std::vector<std::string>{"mesh", "c"}));
}

TEST_F(RaycastTest, CollidersFollowTheirTransformsAndParentsWithoutAStep) {
    auto* parent = new SceneObject("parent");
    SceneObject& box = Box("box", {0, 0, 0});
    box.transform().SetParent(&parent->transform());
    RaycastHit hit;

    // The parent is still at the origin, so local and world position agree here.
    box.transform().setLocalPosition({5, 0, 0});
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);

    // Moving, turning and scaling the parent carries the box along.
    parent->transform().setPosition({0, 100, 0});
    parent->transform().setLocalScale({2, 2, 2});
    parent->transform().setRotation(Quaternion::Euler(0, 90, 0));
    // The parent's scale takes the local x of 5 to 10, its turn of 90 degrees about Y swings that
    // to z -10, and its position lifts it to 100. The doubled half height of 1 puts the top at
    // 101.
    ASSERT_TRUE(Physics::Raycast({0, 200, -10}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 101.0f, 1e-3f);
    // This is where the box would be if the parent's turn had been missed.
    EXPECT_FALSE(Physics::Raycast({10, 200, 0}, Vector3::Down(), 1000));

    // A hit remembers its collider only while it lives.
    Object::DestroyImmediate(&box);
    // The hit was filled before the box was destroyed, and it now gives null instead of a dangling
    // pointer.
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 200, -10}, Vector3::Down(), 1000));
}

TEST_F(RaycastTest, SwitchedOffCollidersAreOutAtOnceAndBackWhenOn) {
    SceneObject& box = Box("box", {0, 0, 0});
    auto& collider = *box.GetComponent<BoxCollider>();
    // Two ways to take the collider out, the component's own switch and its object's, held to the
    // same behaviour.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> switches = {
        {"collider", [&](bool on) { collider.setEnabled(on); }},
        {"object", [&](bool on) { box.SetActive(on); }},
    };
    for (const auto& [what, turn] : switches) {
        SCOPED_TRACE(what);
        turn(false);
        EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::Down()));
        // Changes made while off are taken up when it comes back.
        collider.setSize({1, 4, 1});
        turn(true);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit));
        EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
        // Back to unit size, so that the second switch has a change of its own to take up.
        collider.setSize({1, 1, 1});
    }
}

// The collider sits on a child and the rigidbody on its parent. The hit's collider names the
// child, while transform and rigidbody both lead to the parent.
TEST_F(RaycastTest, AHitNamesTheBodyThatCarriesTheCollider) {
    auto* body = new SceneObject("body");
    body->AddComponent<Rigidbody>().setIsKinematic(true);
    SceneObject& part = Box("part", {0, 0, 0});
    part.transform().SetParent(&body->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider()->sceneObject().name(), "part");
    EXPECT_EQ(hit.transform(), &body->transform());
    EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
}

}  // namespace
