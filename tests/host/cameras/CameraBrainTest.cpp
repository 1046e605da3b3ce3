// The brain places its camera on the best shot, blends between shots, orbits with the
// free-look rig and adds its offset once per frame.
#include "base/Error.h"
#include "host/cameras/CameraBrain.h"
#include "host/cameras/CameraTypes.h"
#include "host/cameras/FreeLook.h"
#include "host/cameras/OrbitalTransposer.h"
#include "host/cameras/VirtualCamera.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class CameraBrainTest : public Testing::HostFixture {
protected:
    void SetUp() override {
        InstallCameras();
        auto* eye = new SceneObject("Main");
        camera = &eye->AddComponent<Camera>();
        brain = &eye->AddComponent<CameraBrain>();
        target = &(new SceneObject("Target"))->transform();
    }

    VirtualCamera& Shot(const char* name, Vector3 offset, int priority) {
        auto* o = new SceneObject(name);
        auto& shot = o->AddComponent<VirtualCamera>();
        auto& body = o->AddComponent<Transposer>();
        body.setFollowOffset(offset);
        body.setXDamping(0);
        body.setYDamping(0);
        body.setZDamping(0);
        shot.setFollow(target);
        shot.setPriority(priority);
        return shot;
    }

    Vector3 Eye() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(CameraBrainTest, TakesTheHighestPriorityAndAmongEqualsTheNewest) {
    brain->setDefaultBlend({CameraBlend::Style::Cut, 0});
    Shot("Low", {0, 0, -5}, 5);
    auto& high = Shot("High", {0, 0, -10}, 20);
    Frames(1);
    ExpectNear(Eye(), {0, 0, -10});
    EXPECT_EQ(brain->activeVirtualCamera(), &high);

    Shot("Same", {0, 3, -10}, 20);
    Frames(1);
    ExpectNear(Eye(), {0, 3, -10});

    target->setPosition({5, 0, 0});
    Frames(1);
    ExpectNear(Eye(), {5, 3, -10});
}

TEST_F(CameraBrainTest, BlendsByTheTableElseTheDefault) {
    auto table = std::make_shared<BlendSettings>();
    table->entries.push_back({"A", "B", {CameraBlend::Style::Linear, 1.0f}});
    brain->setCustomBlends(table);
    brain->setDefaultBlend({CameraBlend::Style::Cut, 0});
    auto& a = Shot("A", {0, 0, -10}, 10);
    Frames(1);
    auto& b = Shot("B", {10, 0, -10}, 20);
    Frames(15);  // half a second at 30 frames a second
    EXPECT_TRUE(brain->isBlending());
    ExpectNear(Eye(), {5, 0, -10});
    Frames(15);
    ExpectNear(Eye(), {10, 0, -10});
    EXPECT_FALSE(brain->isBlending());

    // No entry from B back to A: the default cut.
    b.setPriority(0);
    Frames(1);
    ExpectNear(Eye(), {0, 0, -10});
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
}

TEST_F(CameraBrainTest, FreeLookOrbitsItsTargetAndBlendsItsOrbits) {
    brain->setDefaultBlend({CameraBlend::Style::Cut, 0});
    auto* rigObject = new SceneObject("FreeLook");
    auto& look = rigObject->AddComponent<FreeLook>();
    look.setFollow(target);
    look.setLookAt(target);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(look.GetOrbit(i), nullptr);
        look.GetOrbit(i)->setXDamping(0);
        look.GetOrbit(i)->setYDamping(0);
        look.GetOrbit(i)->setZDamping(0);
    }
    look.GetOrbit(1)->setRadius(3);
    look.GetOrbit(1)->setHeightOffset(2.5f);
    look.GetOrbit(0)->setRadius(1);
    look.GetOrbit(0)->setHeightOffset(4.5f);
    // The rigs are driven by the free-look, never chosen on their own.
    EXPECT_TRUE(look.GetRig(0)->isRig());

    // Heading 90: the camera stands on the -X side and looks along +X.
    look.setHorizontalAxisValue(90);
    Frames(1);
    ExpectNear(Eye(), {-3, 2.5f, 0});
    EXPECT_EQ(brain->activeVirtualCamera(), &look);
    Vector3 forward = camera->transform().forward();
    EXPECT_GT(forward.x, 0.7f);

    // Half way from the middle orbit to the top one.
    look.setVerticalAxisValue(0.75f);
    look.setHorizontalAxisValue(0);
    Frames(1);
    ExpectNear(Eye(), {0, 3.5f, -2});
    EXPECT_THROW(look.GetRig(3), Orrin::Error);
}

TEST_F(CameraBrainTest, AddedOffsetFollowsPlacementAndNeverPilesUp) {
    brain->setDefaultBlend({CameraBlend::Style::Cut, 0});
    auto& shot = Shot("A", {0, 0, -10}, 10);
    brain->SetOffectV3({0.5f, 0, 0});
    Frames(5);
    ExpectNear(Eye(), {0.5f, 0, -10});

    // No shot places the camera: the offset still counts once.
    shot.setEnabled(false);
    Frames(5);
    ExpectNear(Eye(), {0.5f, 0, -10});
    brain->SetOffectV3({0, 1, 0});
    Frames(3);
    ExpectNear(Eye(), {0, 1, -10});
    brain->StopOffect();
    Frames(1);
    ExpectNear(Eye(), {0, 0, -10});

    // A switched-off brain keeps the offset but does not show it.
    brain->SetOffectV3({2, 0, 0});
    Frames(1);
    brain->setEnabled(false);
    ExpectNear(Eye(), {0, 0, -10});
    Frames(2);
    ExpectNear(Eye(), {0, 0, -10});
    EXPECT_TRUE(brain->isOffect());
}

TEST_F(CameraBrainTest, DampingEasesEachAxisTowardsTheGoal) {
    brain->setDefaultBlend({CameraBlend::Style::Cut, 0});
    auto& shot = Shot("A", {0, 0, -10}, 10);
    shot.body()->setXDamping(1.0f);
    Frames(1);
    target->setPosition({10, 0, 0});
    Frames(15);
    EXPECT_GT(Eye().x, 8.0f);  // 1 - e^(-2.3) of the way
    EXPECT_LT(Eye().x, 9.5f);
    Frames(45);
    EXPECT_NEAR(Eye().x, 10.0f, 0.05f);
}

}  // namespace
