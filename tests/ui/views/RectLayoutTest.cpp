// A rectangle that scales itself by the view root's adaptation factor when it wakes.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "support/HostFixture.h"
#include "ui/views/UIRectLayout.h"
#include "ui/views/UIViewRoot.h"

#include <gtest/gtest.h>

namespace {

class RectLayoutTest : public Orrin::Testing::HostFixture {};

}  // namespace

TEST_F(RectLayoutTest, ItScalesByTheAdaptationFactorAndFlattensOnlyWhenScaled) {
    // At 0.8 the scale becomes 2 * 0.8 = 1.6 and 3 * 0.8 = 2.4, with z set to 0 rather than 3.2;
    // at 1 even z keeps its 4.
    struct Case {
        float factor;
        Orrin::Vector3 scale;
    } cases[] = {{1.0f, {2, 3, 4}}, {0.8f, {1.6f, 2.4f, 0}}};
    for (const Case& c : cases) {
        // Set before the component is added, because the factor is read when it wakes.
        Dorva::UIViewRoot::setAdaptationSize(c.factor);
        auto* object = new Orrin::SceneObject("Frame");
        object->transform().setLocalScale({2, 3, 4});
        object->AddComponent<UIRectLayout>();
        Orrin::Vector3 scale = object->transform().localScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.factor;
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5f) << c.factor;
        // Exact, unlike x and y, since z involves no rounded product.
        EXPECT_EQ(scale.z, c.scale.z) << c.factor;
    }
}
