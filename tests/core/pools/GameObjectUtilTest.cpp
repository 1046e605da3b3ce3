/*
 * Checks how GameObjectUtil makes children from a template path, a template object or nothing,
 * singly and in batches. A child is a copy of its template with a reset placement and a transform
 * of the same type as its parent's. The typed forms return a component of the child, and what
 * happens for a missing path differs between single and batch calls.
 */
#include "PoolFixture.h"
#include "base/Error.h"
#include "core/pools/GameObjectUtil.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"

using namespace Dorva;
using Orrin::SceneObject;

namespace {

// A second transform type, needed to tell whether a child follows its parent's type or its
// template's.
class Panel : public Orrin::Transform {
    ORRIN_OBJECT(Panel, Orrin::Transform)
};
class Marker : public Orrin::Component {
    ORRIN_OBJECT(Marker, Orrin::Component)
public:
    static void Describe(Orrin::Fields<Marker>& fields) { fields.Add("tag", &Marker::tag); }
    int tag = 0;
};

class GameObjectUtilTest : public Testing::PoolFixture {};

}  // namespace

ORRIN_DEFINE_TYPE(Panel, "Tests.Panel")
ORRIN_DEFINE_TYPE(Marker, "Tests.Marker")

TEST_F(GameObjectUtilTest, ChildrenTakeTheTemplateNameAResetPlacementAndTheParentsKind) {
    SceneObject& button = Template("UI/Button");
    // Position and scale differ from the defaults, so the zeros and ones expected on the child
    // prove a reset.
    button.transform().setLocalPosition({4, 5, 6});
    button.transform().setLocalScale({2, 2, 2});
    auto* plain = new SceneObject("plain");
    auto* ui = new SceneObject("ui");
    // Replaced before the position is set, so the position is written to the Panel and not to the
    // transform it replaces.
    ui->ReplaceTransform(Panel::StaticType());
    ui->transform().setLocalPosition({10, 0, 0});

    SceneObject* underUi = GameObjectUtil::AddChild(ui, "UI/Button");
    ASSERT_NE(underUi, nullptr);
    EXPECT_EQ(underUi->name(), "UI/Button");
    EXPECT_EQ(&underUi->transform().type(), &Panel::StaticType());
    EXPECT_EQ(underUi->transform().parent(), &ui->transform());
    EXPECT_EQ(underUi->transform().localPosition(), Orrin::Vector3(0, 0, 0));
    EXPECT_EQ(underUi->transform().localScale(), Orrin::Vector3(1, 1, 1));

    // The overload taking an object returns a reference, while the one taking a path returns a
    // pointer that is null when there is no template.
    SceneObject& underPlain = GameObjectUtil::AddChild(plain, &button);
    EXPECT_EQ(&underPlain.transform().type(), &Orrin::Transform::StaticType());
    EXPECT_EQ(underPlain.transform().parent(), &plain->transform());

    EXPECT_EQ(GameObjectUtil::AddChild(plain, "Missing"), nullptr);
    EXPECT_EQ(GameObjectUtil::AddChild(plain), nullptr);
}

TEST_F(GameObjectUtilTest, BatchesAndComponents) {
    Template("Cell");
    auto* parent = new SceneObject("list");
    struct Case {
        const char* path;
        int count;
        std::size_t made;
        const char* name;
    };
    // A missing path still gives the full count here, as three plain objects named "GameObject",
    // whereas the single AddChild returns null for it.
    const Case cases[] = {{"Cell", 2, 2, "Cell"}, {"Missing", 3, 3, "GameObject"}, {"", 3, 0, ""}};
    for (const Case& c : cases) {
        auto children = GameObjectUtil::AddChilds(parent, c.path, c.count);
        ASSERT_EQ(children.size(), c.made) << c.path;
        for (SceneObject* child : children) {
            EXPECT_EQ(child->name(), c.name);
            EXPECT_EQ(child->transform().parent(), &parent->transform());
        }
        auto markers = GameObjectUtil::AddChilds<Marker>(parent, c.path, c.count);
        ASSERT_EQ(markers.size(), c.made) << c.path;
    }

    SceneObject& marked = Template("Marked");
    marked.AddComponent<Marker>().tag = 9;
    // The template already has a Marker, so the typed call must return the copied one: tag 9 shows
    // it was copied, and the count of 1 below shows that none was added beside it.
    Marker& kept = GameObjectUtil::AddChild<Marker>(parent, "Marked");
    EXPECT_EQ(kept.tag, 9);  // the template's own component, not a second one
    std::vector<Marker*> all;
    kept.sceneObject().GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
    Marker& plain = GameObjectUtil::AddChild<Marker>(parent);
    EXPECT_EQ(plain.sceneObject().name(), "GameObject");
    // A SceneObject is not a component and cannot be attached to a child, so the call throws.
    EXPECT_THROW(GameObjectUtil::AddChildComponent(SceneObject::StaticType(), parent),
                 Orrin::Error);
}
