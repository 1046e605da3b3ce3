/*
 * Checks the small UI controls without drawing to a screen: vertex colours from a gradient, a
 * rectangle that has no mesh but takes hits, and digit sprite groups read from a data asset. The
 * graphic tests build their object through one helper and then ask for the geometry directly, so
 * no frame has to run. The data asset test needs the control types registered before it reads.
 */
#include "base/Error.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Mesh.h"
#include "host/scene/DataAsset.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "support/HostFixture.h"
#include "ui/widgets/controls/ControlTypes.h"
#include "ui/widgets/controls/Number.h"
#include "ui/widgets/controls/UIGradient.h"
#include "ui/widgets/controls/UIRect.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class ControlsTest : public Testing::HostFixture {
protected:
    /// A graphic of type T, 100 units square, under a canvas.
    template <class T>
    T& Make() {
        auto* root = new SceneObject("Canvas");
        root->AddComponent<Canvas>();
        auto* object = new SceneObject("Graphic");
        object->transform().SetParent(&root->transform(), false);
        T& graphic = object->AddComponent<T>();
        // This cast is unchecked and depends on the graphic having been added first: the object
        // must hold a RectTransform by now, so T has to be a type that brings one.
        static_cast<RectTransform&>(object->transform()).setSizeDelta({100, 100});
        return graphic;
    }
};

}  // namespace

TEST_F(ControlsTest, AGradientColoursTheTopAndBottomVerticesAndBlendsBetween) {
    auto& image = Make<Image>();
    auto& gradient = image.sceneObject().AddComponent<Dorva::UIGradient>();
    gradient.topColor = Color(1, 0, 0, 1);
    gradient.bottomColor = Color(0, 0, 1, 1);
    image.setColor(Color(0, 1, 0, 1));  // replaced, not multiplied
    image.UpdateGeometryNow();
    ASSERT_EQ(image.meshVertices().size(), 4u);
    for (const UIVertex& v : image.meshVertices()) {
        // The square has vertices only at its top and bottom edges, so each takes one end colour
        // exactly and none shows a blend.
        Color32 expected = v.position.y > 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
        EXPECT_EQ(v.color, expected) << v.position.y;
    }

    std::vector<UIVertex> vertices(3);
    vertices[0].position.y = -10;
    vertices[1].position.y = 0;
    vertices[2].position.y = 10;
    gradient.ModifyVertices(vertices);
    // Height 0 lies halfway between -10 and 10, so red and blue each give half of 255, which is
    // 127.5 and rounds to 128.
    EXPECT_EQ(vertices[1].color, (Color32{128, 0, 128, 255}));
    // Both vertices sit at height 0, so the span to blend over is zero, and the gradient has to
    // avoid dividing by it.
    std::vector<UIVertex> flat(2);
    gradient.ModifyVertices(flat);
    EXPECT_EQ(flat[0].color, (Color32{255, 0, 0, 255})) << "one height takes the top colour";

    Shared<Mesh> mesh = Mesh::Create();
    std::vector<Vector3> points{{0, 0, 0}, {0, 2, 0}};
    mesh->setVertices(points);
    gradient.ModifyMesh(*mesh);
    ASSERT_EQ(mesh->colors().size(), 2u);
    // The mesh path blends over the mesh's own heights: y = 0 is the lowest point and takes the
    // bottom colour, y = 2 the top one.
    EXPECT_EQ(mesh->colors()[0], Color(0, 0, 1, 1));
    EXPECT_EQ(mesh->colors()[1], Color(1, 0, 0, 1));
}

TEST_F(ControlsTest, ARectDrawsNothingButTakesHits) {
    auto& rect = Make<Dorva::UIRect>();
    rect.UpdateGeometryNow();
    EXPECT_TRUE(rect.meshVertices().empty());
    EXPECT_TRUE(rect.raycastTarget());
}

TEST_F(ControlsTest, DigitSpritesReadFromADataAssetWithTenDigitsAGroup) {
    RegisterControlTypes();
    auto asset = DataAsset::Read(
        R"({"type": "Number", "groups": [{"styleName": "gold", "foldout": false},
                                         {"styleName": "red"}]})",
        "Digits.asset");
    auto* number = dynamic_cast<Number*>(asset.TryGet());
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(number->groups.size(), 2u);
    EXPECT_EQ(number->groups[0].styleName, "gold");
    EXPECT_FALSE(number->groups[0].foldout);
    // The second group leaves `foldout` out and gets its default, true, while the first sets it to
    // false. Likewise the ten digit slots exist although the asset lists none.
    EXPECT_TRUE(number->groups[1].foldout);
    EXPECT_EQ(number->groups[1].data.size(), 10u) << "one for each digit";
    EXPECT_THROW(DataAsset::Read(R"({"type": "Number", "groups": [{"stylename": "x"}]})", "Bad"),
                 Error)
        << "a misspelt field is named, not skipped";
}
