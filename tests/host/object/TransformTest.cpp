/*
 * Exercises transforms and rect transforms on live scene objects: rotation and matrix conventions,
 * layout of rects inside their parents, dimension notices, and swapping a plain transform for a
 * rect one. MakeRect gives the rect tests their objects, and ExpectNear absorbs float rounding in
 * the vector checks. Tables of cases pair an action with the placement it should leave, each run
 * on a new object. Within the layout test order matters: the root is widened halfway, and the
 * figures after that rest on its new size.
 */
#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

// A failure is reported at these lines and not at the caller's, so the table loops add
// SCOPED_TRACE to name the case at fault.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Counts the dimension notices its object receives.
class SizeWatcher : public Component {
    ORRIN_OBJECT(SizeWatcher, Component)
public:
    int notices = 0;
    void OnRectTransformDimensionsChange() override { ++notices; }
};
ORRIN_DEFINE_TYPE(SizeWatcher, "Tests.SizeWatcher")

class TransformTest : public Testing::HostFixture {
protected:
    // Starts from an ordinary object and swaps its transform, so the cast holds only because the
    // rect type is what was asked for. Without a parent the rect is a root, sized by the root area
    // callback where one is set.
    RectTransform& MakeRect(const char* name, Transform* parent = nullptr) {
        auto* object = new SceneObject(name);
        auto& rect =
            static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
        if (parent) {
            rect.SetParent(parent, false);
        }
        return rect;
    }
};

}  // namespace

TEST_F(TransformTest, EulerAnglesRotationsAndMatricesAgree) {
    auto* p = new SceneObject("p");
    auto* c = new SceneObject("c");
    c->transform().SetParent(&p->transform());
    p->transform().setEulerAngles({0, 90, 0});
    // The child ends at (1, 0, 0) plus its turned offset (1, 0, 0), which makes (2, 0, 0).
    p->transform().setLocalPosition({1, 0, 0});
    c->transform().setLocalPosition({0, 0, 1});
    // Turned 90 degrees about Y, the child's forward offset points along world X.
    ExpectNear(c->transform().position(), {2, 0, 0});
    ExpectNear(c->transform().eulerAngles(), {0, 90, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    // Angles read back in the range from 0 up to 360, so -30 returns as 330.
    c->transform().setLocalEulerAngles({-30, 0, 0});
    ExpectNear(c->transform().localEulerAngles(), {330, 0, 0});

    // The matrices are inverse to each other and match the point operations.
    Vector3 point{0.5f, -2, 3};
    // By now both parent and child are turned and moved, so a wrong order of multiplication would
    // show here.
    Vector3 world = c->transform().localToWorldMatrix().MultiplyPoint3x4(point);
    ExpectNear(world, c->transform().TransformPoint(point));
    ExpectNear(c->transform().worldToLocalMatrix().MultiplyPoint3x4(world), point);

    struct Case {
        const char* what;
        void (*act)(Transform&);
        Vector3 position;
        Vector3 euler;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointers in Case.
    const Case cases[] = {
        {"euler in self space",
         [](Transform& t) {
             t.Rotate(Vector3{0, 45, 0});
         },
         {0, 0, 0},
         {0, 45, 0}},
        {"axis and angle in world space",
         [](Transform& t) {
             t.Rotate(Vector3{0, 0, 1}, 90, Space::World);
         },
         {0, 0, 0},
         {0, 0, 90}},
        {"around a point",
         [](Transform& t) {
             // The object sits at the origin, 1 to the left of the axis. Half a turn carries it to
             // 1 on the right, x = 2, and turns the object itself by 180 as well.
             t.RotateAround({1, 0, 0}, Vector3::Up(), 180);
         },
         {2, 0, 0},
         {0, 180, 0}},
        {"look at",
         [](Transform& t) {
             // Facing -X is a yaw of -90, read back as 270.
             t.LookAt({-5, 0, 0});
         },
         {0, 0, 0},
         {0, 270, 0}},
        {"forward set",
         [](Transform& t) {
             // Straight backwards could be reached by turning about X or Y; the expected angles
             // want the turn about Y, which keeps the object upright.
             t.setForward({0, 0, -1});
         },
         {0, 0, 0},
         {0, 180, 0}},
        {"right set",
         [](Transform& t) {
             t.setRight({0, 1, 0});
         },
         {0, 0, 0},
         {0, 0, 90}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto* object = new SceneObject(test.what);
        test.act(object->transform());
        ExpectNear(object->transform().position(), test.position);
        // Angles are in degrees and pass through a rotation and back, so they get a wider
        // tolerance than positions.
        ExpectNear(object->transform().eulerAngles(), test.euler, 1e-2f);
    }
}

TEST_F(TransformTest, RectsLayOutInsideTheirParentsAndFollowThem) {
    // Stands in for the screen: a rect with no parent takes its area from this callback. Stretched
    // over 800 x 600 with a central pivot, the root runs from (-400, -300).
    RectTransform::SetRootAreaSize([](const RectTransform&) { return Vector2{800, 600}; });
    RectTransform& root = MakeRect("root");
    root.setAnchorMin({0, 0});
    root.setAnchorMax({1, 1});
    root.setSizeDelta({0, 0});
    EXPECT_EQ(root.rect(), (Rect{-400, -300, 800, 600}));

    // A child anchored to the upper-right corner, 10 in from each edge.
    RectTransform& badge = MakeRect("badge", &root);
    // The root's upper-right corner is at (400, 300). With the pivot in the badge's own
    // upper-right corner, 10 in from each edge puts it at (390, 290), and the 50 x 20 size reaches
    // back to (340, 270).
    badge.setAnchorMin({1, 1});
    badge.setAnchorMax({1, 1});
    badge.setPivot({1, 1});
    badge.setSizeDelta({50, 20});
    badge.setAnchoredPosition({-10, -10});
    ExpectNear(badge.localPosition(), {390, 290, 0});
    auto corners = badge.GetWorldCorners();
    ExpectNear(corners[0], {340, 270, 0});
    ExpectNear(corners[2], {390, 290, 0});

    // A stretched child keeps its insets as the parent grows; the badge keeps its corner.
    RectTransform& body = MakeRect("body", &root);
    body.setAnchorMin({0, 0});
    body.setAnchorMax({1, 1});
    // Offsets run from the anchors to the rect's corners, so insets at the upper right are
    // negative. That leaves 800 - 20 - 20 = 760 by 600 - 30 - 10 = 560.
    body.setOffsetMin({20, 30});
    body.setOffsetMax({-20, -10});
    EXPECT_EQ(body.rect().size(), (Vector2{760, 560}));
    // With stretched anchors the size delta adds to the area: the root becomes 1000 wide, its
    // right edge moves to 500, and the badge to 490. The cases below start from this width.
    root.setSizeDelta({200, 0});
    EXPECT_EQ(body.rect().size(), (Vector2{960, 560}));
    ExpectNear(badge.localPosition(), {490, 290, 0});
    EXPECT_EQ(body.offsetMin(), (Vector2{20, 30}));

    struct Case {
        const char* what;
        void (*act)(RectTransform&);
        Rect rect;
        Vector3 local;
    };
    const Case cases[] = {
        {"inset from the left",
         [](RectTransform& r) {
             // The left edge lies at -500 + 5 = -495, and the central pivot half the new width
             // further on, at -475.
             r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 40);
         },
         {-20, -50, 40, 100},
         {-475, 0, 0}},
        {"inset from the top",
         [](RectTransform& r) {
             // Measured down from the top at 300: 10 of inset and half of 60 give 260. The
             // horizontal size stays at the default 100.
             r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 60);
         },
         {-50, -30, 100, 60},
         {0, 260, 0}},
        {"size with stretched anchors",
         [](RectTransform& r) {
             r.setAnchorMin({0, 0.5f});
             r.setAnchorMax({1, 0.5f});
             // The anchors span the parent's 1000, so reaching a width of 300 takes a size delta
             // of -700.
             r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
         },
         {-150, -50, 300, 100},
         {0, 0, 0}},
        {"local position moves the anchored one",
         [](RectTransform& r) {
             r.setLocalPosition({7, 8, 9});
             // Moving the pivot leaves the local position alone and shifts the rect around it: its
             // origin goes from (-50, -50) to (0, 0).
             r.setPivot({0, 0});
         },
         {0, 0, 100, 100},
         {7, 8, 9}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RectTransform& r = MakeRect(test.what, &root);
        test.act(r);
        EXPECT_EQ(r.rect(), test.rect);
        ExpectNear(r.localPosition(), test.local);
    }
    EXPECT_EQ(MakeRect("p", &root).anchoredPosition3D(), (Vector3{0, 0, 0}));
}

TEST_F(TransformTest, DimensionNoticesReachTheObjectAndTheRectsBelow) {
    RectTransform& root = MakeRect("root");
    RectTransform& child = MakeRect("child", &root);
    RectTransform& grandchild = MakeRect("grandchild", &child);
    // The watchers join once the tree is built, so parenting the rects does not enter their
    // counts.
    auto& top = root.sceneObject().AddComponent<SizeWatcher>();
    auto& below = grandchild.sceneObject().AddComponent<SizeWatcher>();
    child.sceneObject().SetActive(false);
    root.setSizeDelta({10, 10});
    EXPECT_EQ(top.notices, 1);
    EXPECT_EQ(below.notices, 0);  // switched off with its parent
    child.sceneObject().SetActive(true);
    // Sends notices although no size has changed since the last ones, and now reaches the
    // grandchild through the active child.
    root.ForceUpdateRectTransforms();
    EXPECT_EQ(top.notices, 2);
    EXPECT_EQ(below.notices, 1);
    root.setAnchoredPosition({3, 4});  // moving is no change of size
    EXPECT_EQ(top.notices, 2);
}

TEST_F(TransformTest, ReplacingTheTransformKeepsHandlesPlacementAndChildren) {
    auto* parent = new SceneObject("parent");
    auto* object = new SceneObject("object");
    auto* kid = new SceneObject("kid");
    object->transform().SetParent(&parent->transform());
    kid->transform().SetParent(&object->transform());
    object->transform().setLocalPosition({1, 2, 3});
    object->transform().setLocalEulerAngles({0, 0, 30});
    // Taken before the swap, to show that a handle follows the object's transform to its
    // replacement while the instance id stays the same.
    Ref<Transform> handle(&object->transform());
    const int id = object->transform().instanceId();

    Transform& replaced = object->ReplaceTransform(RectTransform::StaticType());
    auto* rect = dynamic_cast<RectTransform*>(&replaced);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(handle.TryGet(), rect);
    EXPECT_EQ(rect->instanceId(), id);
    EXPECT_EQ(&object->transform(), rect);
    EXPECT_EQ(object->components().front(), rect);
    EXPECT_EQ(rect->parent(), &parent->transform());
    ASSERT_EQ(rect->childCount(), 1);
    EXPECT_EQ(&kid->transform().parent()->sceneObject(), object);
    ExpectNear(rect->localPosition(), {1, 2, 3});
    // The parent is a plain transform, and the anchored position is worked out from the local one
    // that was carried over.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{1, 2}));
    ExpectNear(rect->localEulerAngles(), {0, 0, 30}, 1e-3f);
    EXPECT_EQ(rect->GetSiblingIndex(), 0);
    // A component type that is no transform cannot take the transform's place.
    EXPECT_THROW(object->ReplaceTransform(SizeWatcher::StaticType()), Error);
    Frames(1);  // the old transform is freed without harm
    EXPECT_TRUE(handle);

    // Asking for a rect transform by adding one turns a plain transform; a second one, or a
    // plain transform, is refused.
    auto* plain = new SceneObject("plain");
    Component& added = plain->AddComponent(RectTransform::StaticType());
    EXPECT_EQ(&added, &plain->transform());
    EXPECT_NE(dynamic_cast<RectTransform*>(&added), nullptr);
    // The count stays at one because the transform was converted in place, not joined by a second
    // component.
    EXPECT_EQ(plain->components().size(), 1u);
    EXPECT_THROW(plain->AddComponent(RectTransform::StaticType()), Error);
    EXPECT_THROW((new SceneObject("other"))->AddComponent(Transform::StaticType()), Error);
}
