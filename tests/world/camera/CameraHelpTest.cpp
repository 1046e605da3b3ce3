// The main camera's controller in a scene built here: the orbit snap onto the player,
// occluders hidden while they stand on the ray, the player hidden when the camera comes too
// close, and UI markers kept over world objects.
#include "core/framework/GameRunning.h"
#include "host/animation/Animator.h"
#include "host/cameras/CameraBrain.h"
#include "host/cameras/CameraTypes.h"
#include "host/cameras/FreeLook.h"
#include "host/cameras/OrbitalTransposer.h"
#include "host/object/LayerMask.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "support/HostFixture.h"
#include "world/camera/CameraHelp.h"

#include <gtest/gtest.h>

using namespace Orrin;
using Dorva::CameraHelp;

namespace {

// The layer index serves twice: as the key in the name table given to LayerMask and as the bit
// number tested in the helper's layer mask.
constexpr int kEnemy = 9;

// Builds one main camera with its rig, brain and helper for each test. The tests then either let
// the brain drive the camera or switch it off and place the camera by hand.
class CameraHelpTest : public Testing::HostFixture {
protected:
    void SetUp() override {
        InstallCameras();
        Physics::Install();
        LayerMask::SetNames({{8, "Player"}, {kEnemy, "Enemy"}, {10, "NPC"}});
        eye = new SceneObject("Main");
        eye->setTag("MainCamera");
        // The object stays inactive while it is put together, so the helper wakes at the
        // SetActive(true) below, when the camera, the rig and the brain are already there to be
        // found.
        eye->SetActive(false);
        camera = &eye->AddComponent<Camera>();
        auto* point = new SceneObject("cmPlayer");
        point->transform().SetParent(&eye->transform(), false);
        auto* rigs = new SceneObject("Rigs");
        rigs->transform().SetParent(&eye->transform(), false);
        look = &rigs->AddComponent<FreeLook>();
        // The rig follows and looks at the same point, so moving that one point carries the whole
        // orbit along.
        look->setFollow(&point->transform());
        look->setLookAt(&point->transform());
        brain = &eye->AddComponent<CameraBrain>();
        help = &eye->AddComponent<CameraHelp>();
        eye->SetActive(true);
    }

    /// A character: a collider on `layer` and a renderer under its animator.
    SceneObject* Character(const char* name, int layer, Vector3 at) {
        // The collider sits on the root and the renderer on a child, so hiding a character means
        // going from the collider that was hit to the renderers below it. The child keeps its
        // local place and moves with the root.
        auto* body = new SceneObject(name);
        body->setLayer(layer);
        body->AddComponent<BoxCollider>().setSize({1, 2, 1});
        body->AddComponent<Animator>();
        auto* skin = new SceneObject("Skin");
        skin->transform().SetParent(&body->transform(), false);
        skin->AddComponent<MeshRenderer>();
        body->transform().setPosition(at);
        return body;
    }
    // Finds the child by the name Character gives it. Both pointers are dereferenced unchecked, so
    // pass only objects built by Character.
    static Renderer& Skin(SceneObject* body) {
        return *body->transform().Find("Skin")->sceneObject().GetComponent<Renderer>();
    }

    SceneObject* eye = nullptr;
    Camera* camera = nullptr;
    FreeLook* look = nullptr;
    CameraBrain* brain = nullptr;
    CameraHelp* help = nullptr;
};

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(CameraHelpTest, WakesOnTheRigAndSnapsOntoTheOrbitOfThePlayer) {
    EXPECT_EQ(help->freeLock.TryGet(), look);
    ASSERT_NE(help->cot[0].TryGet(), nullptr);
    EXPECT_EQ(help->cot[2].TryGet(), look->GetOrbit(2));
    // The mask holds one bit per layer; for layer 9 that is 1 << 9, or 512.
    EXPECT_NE(help->layerMask & (1 << kEnemy), 0);

    auto* player = Character("Player", 8, {10, 0, 0});
    help->cot[0]->setRadius(4);
    help->cot[0]->setHeightOffset(2);
    look->setHorizontalAxisValue(90);
    ExpectLogged("[Sound]");  // no sound listener on this camera
    help->SetCmPlayerParant(&player->transform());
    // (0, 0, -1) turned to heading 90 is -X: 4 units, and 2 + 1 up.
    ExpectNear(eye->transform().position(), {6, 3, 0});
    EXPECT_TRUE(brain->enabled());
    // The follow point rests one unit above the player's origin, which is the extra 1 in the
    // camera's height of 3.
    ExpectNear(help->cmPlayer->position(), {10, 1, 0});
    EXPECT_EQ(help->playerSelfTran.TryGet(), &player->transform());
}

TEST_F(CameraHelpTest, WaitsFarAwayWhileTheGameRuns) {
    // The flag has to be set before the second helper is activated, because the waiting place and
    // the disabled brain are already checked right after its SetActive(true), with no frame run in
    // between.
    Dorva::GameRunning::Set(true);
    auto* other = new SceneObject("Other");
    other->SetActive(false);
    other->AddComponent<CameraBrain>();
    auto& second = other->AddComponent<CameraHelp>();
    other->SetActive(true);
    EXPECT_FALSE(second.cameraBrain->enabled());
    ExpectNear(other->transform().position(), {-10000, 0, 0});
}

TEST_F(CameraHelpTest, HidesCharactersOnTheRayUntilTheyLeaveIt) {
    // An enabled brain would move the camera back onto its rig during Frames, so it is switched
    // off to keep the position set by hand.
    brain->setEnabled(false);
    eye->transform().setPosition({0, 1, -10});
    help->cmPlayer->setPosition({0, 1, 0});
    // The ray runs from 10 behind the camera to 2 in front of it.
    auto* between = Character("Between", kEnemy, {0, 1, -9});
    auto* behind = Character("Behind", kEnemy, {0, 1, -15});  // 5 behind the camera
    auto* aside = Character("Aside", kEnemy, {5, 1, -5});
    // Its box spans z from -9 to -8, well on the ray, so the layer alone keeps it visible.
    auto* decoration = Character("Decoration", 3, {0, 1, -8.5f});
    Frames(1);
    EXPECT_FALSE(Skin(between).enabled());
    EXPECT_FALSE(Skin(behind).enabled());
    EXPECT_TRUE(Skin(aside).enabled());
    EXPECT_TRUE(Skin(decoration).enabled()) << "a layer the ray does not hit";

    between->transform().setPosition({5, 1, 5});
    Frames(1);
    EXPECT_TRUE(Skin(between).enabled());
    EXPECT_FALSE(Skin(behind).enabled());

    // Once a renderer is off the ray, the next test enables it whatever happened meanwhile.
    help->checkCameraBlockFlag = false;
    // With the flag off, the frame below runs no test, and the renderer stays hidden although its
    // character has left the ray. The direct call after it does the test regardless of the flag.
    behind->transform().setPosition({5, 1, 5});
    Frames(1);
    EXPECT_FALSE(Skin(behind).enabled());
    help->CheckCameraBlock();
    EXPECT_TRUE(Skin(behind).enabled());
}

TEST_F(CameraHelpTest, HidesThePlayerWhenTheCameraComesTooClose) {
    auto* player = Character("Player", 8, {0, 0, 0});
    ExpectLogged("[Sound]");
    help->SetCmPlayerParant(&player->transform());
    help->UseVirtualCamera(false);
    // The two camera places enclose the limit: 2.3 units from the player's origin hides the
    // player, 2.5 units shows it again.
    eye->transform().setPosition({0, 0, -2.3f});
    help->CheckCameraBlock();
    EXPECT_FALSE(Skin(player).enabled());
    eye->transform().setPosition({0, 0, -2.5f});
    help->CheckCameraBlock();
    EXPECT_TRUE(Skin(player).enabled());
}

TEST_F(CameraHelpTest, MarkersFollowWhenTheCameraMovesOrWhenAsked) {
    brain->setEnabled(false);
    eye->transform().setPosition({0, 0, -10});
    auto* uiEye = new SceneObject("UICamera");
    auto& ui = uiEye->AddComponent<Camera>();
    ui.setOrthographic(true);
    help->SetUICamera(&ui);
    auto* bars = new SceneObject("Bars");
    auto* bar = new SceneObject("Bar");
    // A new object starts with a plain transform. The cast holds because the replacement was asked
    // for by RectTransform's own type.
    auto& rect = static_cast<RectTransform&>(bar->ReplaceTransform(RectTransform::StaticType()));
    rect.SetParent(&bars->transform(), false);
    auto* owner = new SceneObject("Owner");
    Frames(1);  // the camera's first position is taken

    // Markers are placed at whole numbers in x, so a position of 7.5 cannot be mistaken for one
    // the helper computed.
    const Vector3 aside{7.5f, 7.5f, 0};
    rect.setLocalPosition(aside);
    // The 2 is a height added above the owner and 42 is the key for later calls. Adding a marker
    // does not place it; that takes a camera move or ProFollowUI.
    help->AddFollowUI(&rect, &owner->transform(), 2, 42);
    Frames(1);
    EXPECT_EQ(rect.localPosition(), aside) << "the camera did not move";
    help->ProFollowUI(42);
    help->ProFollowUI(7);  // unknown: ignored
    Frames(1);
    Vector3 placed = rect.localPosition();
    EXPECT_FALSE(placed == aside);
    EXPECT_EQ(placed.x, std::trunc(placed.x));
    // The depth scale grows with the distance from the camera to the raised point: from (0, 2, 0)
    // to (0, 0, -10) is about 10.198, which gives about 1.00102.
    EXPECT_NEAR(rect.localScale().z, 1 + Vector3::Distance({0, 2, 0}, {0, 0, -10}) / 10000, 1e-6f);

    rect.setLocalPosition(aside);
    eye->transform().setPosition({1, 0, -10});
    Frames(1);
    EXPECT_FALSE(rect.localPosition() == aside) << "the camera moved";

    owner->transform().setPosition({0, 0, -50});  // behind the camera
    help->ProFollowUI(42);
    Frames(1);
    // A point behind the camera would still project to some screen position, so its marker is
    // parked far to the side instead.
    EXPECT_EQ(rect.localPosition(), Vector3(100000, 0, 0));
    help->RemoveFollowUI(42);
    EXPECT_EQ(help->markerCount(), 0u);
}

}  // namespace
