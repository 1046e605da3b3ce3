// The camera controller and its shake as scripts drive them in the real client.
#include "host/cameras/FreeLook.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "support/ClientFixture.h"
#include "world/camera/CameraHelp.h"
#include "world/camera/ShakeCamera.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class CameraScriptTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        auto* eye = new SceneObject("Main");
        eye->setTag("MainCamera");
        eye->SetActive(false);
        eye->AddComponent<Camera>();
        auto* point = new SceneObject("cmPlayer");
        point->transform().SetParent(&eye->transform(), false);
        auto* rigs = new SceneObject("Rigs");
        rigs->transform().SetParent(&eye->transform(), false);
        look = &rigs->AddComponent<FreeLook>();
        help = &eye->AddComponent<Dorva::CameraHelp>();
        eye->AddComponent<Dorva::ShakeCamera>();
        eye->SetActive(true);
        Lua("help = Orrin.SceneObject.Find('Main'):GetComponent(CameraHelp)");
        Lua("shake = Orrin.SceneObject.Find('Main'):GetComponent(ShakeCamera)");
    }
    FreeLook* look = nullptr;
    Dorva::CameraHelp* help = nullptr;
};

TEST_F(CameraScriptTest, HeadingsWrapIntoOneTurn) {
    struct Case {
        const char* angle;
        const char* curAngle;
        float axis;
    };
    // Below -360 too the heading lands in [0, 360); the rig keeps the value as given.
    const Case cases[] = {{"-30", "330.0", -30}, {"-750", "330.0", -750}, {"400", "40.0", 400}};
    for (const Case& c : cases) {
        Lua(std::string("help:InputAxisValue(") + c.angle + ")");
        EXPECT_EQ(Eval("help:GetCurAngle()"), c.curAngle) << c.angle;
        EXPECT_EQ(look->horizontalAxisValue(), c.axis) << c.angle;
    }
    Lua("help:InputAxisValue(-30); help:InputAxisValue(330.0005)");
    EXPECT_EQ(look->horizontalAxisValue(), -30) << "within 0.001 of the heading: no change";
}

TEST_F(CameraScriptTest, HeadingsOfDirectionsAndTheirDifferences) {
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(0, 0, 1))"), "0.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(1, 0, 0))"), "90.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(0, 0, -1))"), "180.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(-1, 0, 0))"), "270.0");
    EXPECT_EQ(Eval("help:GetDiff(10, 350)"), "20.0");
    EXPECT_EQ(Eval("help:GetDiff(350, 10)"), "20.0");
    EXPECT_EQ(Eval("help:GetAngle(nil, nil)"), "0.0");
    EXPECT_EQ(Eval("help:GetDistanceByAngle(30)"), "1.0");
    Lua("help.angleCurve = Orrin.AnimationCurve(Orrin.Keyframe(0, 2), Orrin.Keyframe(90, 4))");
    EXPECT_EQ(Eval("help:GetDistanceByAngle(0)"), "2.0");
}

TEST_F(CameraScriptTest, EasesTheHeadingTowardsThePlayerByWholeSteps) {
    auto* player = new SceneObject("Player");
    player->transform().setEulerAngles({0, 90, 0});
    ExpectLogged("[Sound]");
    Lua("help:SetCmPlayerParant(Orrin.SceneObject.Find('Player').transform)");
    Lua("help.checkCameraBlockFlag = false; help:SetFollowFlag(true)");
    struct Case {
        float from;
        int frames;
        float reached;
    };
    // 30 frames a second at 15 degrees a second: half a degree a frame.
    for (Case c : {Case{80, 20, 90}, Case{80.2f, 40, 89.7f}}) {
        help->curAngle = c.from;
        Frames(c.frames);
        EXPECT_NEAR(help->curAngle, c.reached, 1e-4f) << "from " << c.from;
    }
}

TEST_F(CameraScriptTest, ScriptMistakesAreErrorsNotCrashes) {
    Lua("ok1, e1 = pcall(function() help:InputAxisValue(math.huge) end)");
    EXPECT_EQ(Eval("ok1"), "false");
    Lua("ok2, e2 = pcall(function() help:AddFollowUI(help.transform, nil, 1, 1) end)");
    EXPECT_EQ(Eval("ok2"), "false");
    Lua("curve = Orrin.AnimationCurve(Orrin.Keyframe(0, 1), Orrin.Keyframe(1, 1))");
    Lua("ok3, e3 = pcall(function() shake:AddShakeCurve(curve, 0, 1, nil) end)");
    EXPECT_EQ(Eval("ok3"), "false");
    Lua("help:ShowLayer(-1); help:HideLayer(40)");
    Lua("shake:AddShakeCurve(curve, 30, 1, nil); shake:SetMaxOrder(0); shake:SetOpen(false)");
    EXPECT_TRUE(help->sceneObject().GetComponent<Dorva::ShakeCamera>()->isShaking());
    Lua("shake:StopShake()");
    EXPECT_FALSE(help->sceneObject().GetComponent<Dorva::ShakeCamera>()->isShaking());
}

}  // namespace
