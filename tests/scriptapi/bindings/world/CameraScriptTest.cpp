// The camera controller and its shake as scripts drive them in the real client.
#include "host/cameras/FreeLook.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/CopyFromRenderScreen.h"
#include "presentation/imageeffects/EdgeDetection.h"
#include "presentation/imageeffects/GetCamToWorldMatrix.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/VQFXAA.h"
#include "support/ClientFixture.h"
#include "world/camera/CameraHelp.h"
#include "world/camera/ShakeCamera.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

// Builds a whole camera object: the image passes, a player point, the rigs and the controller.
// `look` is the rig whose horizontal axis shows what the controller passes on, and `help` is the
// same component that scripts reach through the global of that name.
class CameraScriptTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        auto* eye = new SceneObject("Main");
        eye->setTag("MainCamera");
        // The object stays inactive while it is put together, so that its components wake only at
        // SetActive(true), when the effects and both children are already in place. Activating it
        // earlier would let the controller wake beside an incomplete camera.
        eye->SetActive(false);
        eye->AddComponent<Camera>();
        eye->AddComponent<Dorva::RenderScreen>();
        eye->AddComponent<Dorva::CopyFromRenderScreen>();
        eye->AddComponent<Dorva::EdgeDetection>();
        eye->AddComponent<Dorva::VQFXAA>();
        eye->AddComponent<Dorva::MP_DOF>();
        eye->AddComponent<Dorva::BloomOptimized>();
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
    // A single correction by 360 is not enough for -750, which would become -390; three turns have
    // to be added, -750 + 1080 = 330. For 400 one turn comes off, leaving 40.
    for (const Case& c : cases) {
        Lua(std::string("help:InputAxisValue(") + c.angle + ")");
        EXPECT_EQ(Eval("help:GetCurAngle()"), c.curAngle) << c.angle;
        EXPECT_EQ(look->horizontalAxisValue(), c.axis) << c.angle;
    }
    // The first call leaves a heading of 330 while the rig keeps -30. The second value is only
    // 0.0005 away from that heading, so it is ignored and the rig is not rewritten to 330.0005.
    Lua("help:InputAxisValue(-30); help:InputAxisValue(330.0005)");
    EXPECT_EQ(look->horizontalAxisValue(), -30) << "within 0.001 of the heading: no change";
}

TEST_F(CameraScriptTest, HeadingsOfDirectionsAndTheirDifferences) {
    // Headings start at +z and grow towards +x. The -x direction would come out of an arc tangent
    // as -90, so it also checks the wrap to 270.
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(0, 0, 1))"), "0.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(1, 0, 0))"), "90.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(0, 0, -1))"), "180.0");
    EXPECT_EQ(Eval("help:GetVirtualCameraAngle(Orrin.Vector3(-1, 0, 0))"), "270.0");
    // The plain difference is 340, more than half a turn, so the shorter way round counts: 360 -
    // 340 = 20, whichever angle comes first.
    EXPECT_EQ(Eval("help:GetDiff(10, 350)"), "20.0");
    EXPECT_EQ(Eval("help:GetDiff(350, 10)"), "20.0");
    EXPECT_EQ(Eval("help:GetAngle(nil, nil)"), "0.0");
    // Without a curve the distance is a fixed 1. Once one is assigned it is read at the angle, so
    // 0 gives the first key's value of 2.
    EXPECT_EQ(Eval("help:GetDistanceByAngle(30)"), "1.0");
    Lua("help.angleCurve = Orrin.AnimationCurve(Orrin.Keyframe(0, 2), Orrin.Keyframe(90, 4))");
    EXPECT_EQ(Eval("help:GetDistanceByAngle(0)"), "2.0");
}

TEST_F(CameraScriptTest, EasesTheHeadingTowardsThePlayerByWholeSteps) {
    auto* player = new SceneObject("Player");
    // The player's yaw of 90 is the heading that the camera eases towards.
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
        // From 80 the gap of 10 degrees takes exactly 20 steps of 0.5. From 80.2 it is 9.8, so 19
        // steps reach 89.7 and the 0.3 left over is smaller than a step. It is never closed, even
        // though 40 frames run; closing it would make the heading jitter around its target.
        help->curAngle = c.from;
        Frames(c.frames);
        EXPECT_NEAR(help->curAngle, c.reached, 1e-4f) << "from " << c.from;
    }
}

TEST_F(CameraScriptTest, ScriptMistakesAreErrorsNotCrashes) {
    // Infinity has no heading within a turn, so it must be refused before any wrapping. pcall
    // turns the refusal into a false result that the test can read.
    Lua("ok1, e1 = pcall(function() help:InputAxisValue(math.huge) end)");
    EXPECT_EQ(Eval("ok1"), "false");
    Lua("ok2, e2 = pcall(function() help:AddFollowUI(help.transform, nil, 1, 1) end)");
    EXPECT_EQ(Eval("ok2"), "false");
    Lua("curve = Orrin.AnimationCurve(Orrin.Keyframe(0, 1), Orrin.Keyframe(1, 1))");
    // A second argument of 0 is refused, while the same curve with 30 is accepted further down.
    Lua("ok3, e3 = pcall(function() shake:AddShakeCurve(curve, 0, 1, nil) end)");
    EXPECT_EQ(Eval("ok3"), "false");
    // Layer masks have 32 bits, and shifting by -1 or 40 is undefined in C++. Both calls must come
    // back without a script error.
    Lua("help:ShowLayer(-1); help:HideLayer(40)");
    Lua("shake:AddShakeCurve(curve, 30, 1, nil); shake:SetMaxOrder(0); shake:SetOpen(false)");
    // The shake goes on after SetMaxOrder(0) and SetOpen(false); of the calls made here, StopShake
    // is the one that ends it.
    EXPECT_TRUE(help->sceneObject().GetComponent<Dorva::ShakeCamera>()->isShaking());
    Lua("shake:StopShake()");
    EXPECT_FALSE(help->sceneObject().GetComponent<Dorva::ShakeCamera>()->isShaking());
}

}  // namespace

namespace {

// Follows the render screen's colour texture through three SetShow calls. The first pass in line
// is handed the texture, the copy pass takes that place when no other pass is on, and with
// everything off the camera has no target texture.
TEST_F(CameraScriptTest, TheFirstEnabledPassReadsTheRenderScreen) {
    auto* eye = &help->sceneObject();
    auto* screen = eye->GetComponent<Dorva::RenderScreen>();
    auto* copy = eye->GetComponent<Dorva::CopyFromRenderScreen>();
    auto* edge = eye->GetComponent<Dorva::EdgeDetection>();
    auto* fxaa = eye->GetComponent<Dorva::VQFXAA>();
    auto* dof = eye->GetComponent<Dorva::MP_DOF>();
    auto* bloom = eye->GetComponent<Dorva::BloomOptimized>();
    // Everything is off after wake.
    EXPECT_FALSE(screen->enabled() || copy->enabled() || edge->enabled() || fxaa->enabled() ||
                 dof->enabled() || bloom->enabled());

    Lua("help:SetShow(true, false, true, true, true)");
    ASSERT_TRUE(screen->colorTexture);
    // Edge detection comes first among the passes switched on, so it alone holds the texture. The
    // antialiasing and bloom passes must have none set, and the copy pass is not needed.
    EXPECT_EQ(edge->renderScreenTexture.TryGet(), screen->colorTexture.TryGet());
    EXPECT_TRUE(fxaa->enabled() && bloom->enabled() && !dof->enabled());
    EXPECT_FALSE(fxaa->renderScreenTexture || bloom->renderScreenTexture);
    EXPECT_FALSE(copy->enabled());
    Frames(1);

    // With only the fourth flag set no other effect is on, so the copy pass becomes the reader of
    // the screen texture.
    Lua("help:SetShow(false, false, false, true, false)");
    EXPECT_TRUE(copy->enabled());
    EXPECT_EQ(copy->renderScreenTexture.TryGet(), screen->colorTexture.TryGet());
    EXPECT_EQ(Eval("help:GetCopyRenderTexture() ~= nil"), "true");
    // Clearing drops the copy pass's reference but leaves the screen's own texture alone, which is
    // why ReserEffect can bind the same one again.
    Lua("help:clearRenderTexture()");
    EXPECT_FALSE(copy->renderScreenTexture);
    Lua("help:ReserEffect()");
    EXPECT_EQ(copy->renderScreenTexture.TryGet(), screen->colorTexture.TryGet());
    Frames(1);

    // The first two flags are set but the fourth is not, and edge and depth of field stay off with
    // the screen: the fourth flag decides whether the others count.
    Lua("help:SetShow(true, true, false, false, false)");
    EXPECT_FALSE(edge->enabled() || dof->enabled() || screen->enabled());
    EXPECT_EQ(help->mCamera->targetTexture().TryGet(), nullptr);
    // The passes are off by now, so these settings must be stored without needing a running
    // effect.
    Lua("help:SetEdgeThreshold(0.3); help:SetAntiLowQuality(true); help:ClearEffectTexture()");
    EXPECT_FLOAT_EQ(edge->EdgeThreshold, 0.3f);
    Frames(1);
}

}  // namespace

namespace {

TEST_F(CameraScriptTest, MarkersGoOverTheirOwnersAndNearerOnesAreDrawnLater) {
    auto* uiEye = new SceneObject("UICam");
    uiEye->AddComponent<Camera>().setOrthographic(true);
    auto* bars = new SceneObject("Bars");
    auto bar = [&](const char* name) -> RectTransform& {
        auto* object = new SceneObject(name);
        auto& rect =
            static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
        rect.SetParent(&bars->transform(), false);
        return rect;
    };
    // Near is created first and so starts as sibling 0, behind Far at 1. Finding it at 1 later
    // proves that it was moved.
    RectTransform& near = bar("Near");
    RectTransform& far = bar("Far");
    (new SceneObject("NearOwner"))->transform().setPosition({0, 0, -5});
    (new SceneObject("FarOwner"))->transform().setPosition({0, 0, 20});
    // The camera looks along +z from -10, which puts the near owner 5 units ahead and the far
    // owner 30.
    help->transform().setPosition({0, 0, -10});
    Lua(R"(
        main = Orrin.SceneObject.Find('Main'):GetComponent(Orrin.Camera)
        ui = Orrin.SceneObject.Find('UICam'):GetComponent(Orrin.Camera)
        function Place(bar, owner, height)
            return Util.ProcessHpBarOrder(Orrin.SceneObject.Find(bar).transform,
                                          Orrin.SceneObject.Find(owner).transform, height, main, ui)
        end
    )");
    EXPECT_EQ(Eval("Place('Far', 'FarOwner', 1)"), "true");
    EXPECT_EQ(Eval("Place('Near', 'NearOwner', 1)"), "true");
    // The nearer bar has the smaller depth scale and moved after the farther one.
    EXPECT_LT(near.localScale().z, far.localScale().z);
    EXPECT_EQ(near.GetSiblingIndex(), 1);
    EXPECT_EQ(near.localPosition().z, 0.0f);

    // At z = -50 the owner is behind the camera at -10. Its marker is not deactivated but parked
    // far off to the side, at x = 100000. It had dropped to sibling 0 when Near moved, so reading
    // 1 again shows that a hidden marker is still moved to the end.
    Lua("Orrin.SceneObject.Find('FarOwner').transform.position = Orrin.Vector3(0, 0, -50)");
    EXPECT_EQ(Eval("Place('Far', 'FarOwner', 1)"), "false") << "behind the camera";
    EXPECT_EQ(far.localPosition(), Vector3(100000, 0, 0));
    EXPECT_EQ(far.GetSiblingIndex(), 1);
    // Missing transforms are not an error and do not count as hidden, so the result is true.
    EXPECT_EQ(Eval("Util.ProcessHpBarOrder(nil, nil, 0, main, ui)"), "true");
    Lua("ok, problem = pcall(Place, 'NearOwner', 'FarOwner', 1)");
    EXPECT_EQ(Eval("ok"), "false") << "a plain transform is no UI element";
}

}  // namespace

namespace {

TEST_F(CameraScriptTest, ALightLookIsAppliedSavedAndRestored) {
    auto* eye = &help->sceneObject();
    auto* bloom = eye->GetComponent<Dorva::BloomOptimized>();
    auto* child = new SceneObject("Light Globals");
    child->transform().SetParent(&eye->transform(), false);
    auto& light = child->AddComponent<Dorva::GetCamToWorldMatrix>();
    // Both values are moved off their defaults directly, so that the reset below has something
    // visible to undo.
    bloom->threshold = 0.9f;
    light.RimColor = Color(0.3f, 0.3f, 0.3f, 1);

    // Before any save the construction defaults come back.
    Lua("help:ResetLightParam()");
    EXPECT_EQ(light.LightDirection, Vector3(0, 0, 1));
    EXPECT_EQ(light.RimColor, Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(bloom->threshold, 0.25f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.75f);
    EXPECT_EQ(bloom->blurIterations, 1);

    // Rim colours come in 0 to 255.
    Lua("help:SetLightParam(Orrin.Vector3(1, 0, 0), Orrin.Vector3(0, 1, 0), "
        "Orrin.Color(255, 128, 0, 255), 0.4, 1.5, 2, 3, 1.25)");
    // The numbers after the rim colour are, in order, the bloom's threshold, intensity, blur size,
    // iterations and its moreBloom value. The rim colour is divided by 255, alpha included: 128 /
    // 255 = 0.50196 and 255 / 255 = 1.
    EXPECT_EQ(light.LightDirection, Vector3(1, 0, 0));
    EXPECT_EQ(light.RimDirection, Vector3(0, 1, 0));
    EXPECT_NEAR(light.RimColor.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(light.RimColor.r, 1.0f);
    EXPECT_FLOAT_EQ(light.RimColor.a, 1.0f);
    EXPECT_FLOAT_EQ(bloom->intensity, 1.5f);
    EXPECT_EQ(bloom->blurIterations, 3);
    EXPECT_FLOAT_EQ(bloom->moreBloom, 1.25f);

    // Saved, changed, and restored exactly.
    Lua("help:SaveLightParam()");
    // Every saved value is overwritten with a different one, so a field left out of the save or
    // the restore would fail a check below.
    Lua("help:SetLightParam(Orrin.Vector3(0, 0, -1), Orrin.Vector3(0, 0, -1), "
        "Orrin.Color(0, 0, 255, 255), 0, 0, 0, 0, 0)");
    Lua("help:ResetLightParam()");
    EXPECT_EQ(light.LightDirection, Vector3(1, 0, 0));
    // Sending the saved colour through the 0 to 255 conversion a second time would give 0.50196 /
    // 255, about 0.002.
    EXPECT_NEAR(light.RimColor.g, 0.50196f, 1e-5f) << "saved in 0 to 1, given back as it is";
    EXPECT_FLOAT_EQ(bloom->threshold, 0.4f);
    EXPECT_FLOAT_EQ(bloom->blurSize, 2.0f);
    EXPECT_EQ(bloom->blurIterations, 3);

    // Without the light-globals component only the bloom changes.
    Orrin::Object::DestroyImmediate(child);
    // The child is gone at once, and `light` refers to a destroyed component from here on, so only
    // the bloom may be read.
    Lua("help:SetLightParam(Orrin.Vector3(0, 0, 1), Orrin.Vector3(0, 0, 1), "
        "Orrin.Color(0, 0, 0, 255), 0.5, 0.5, 0.5, 1, 1)");
    EXPECT_FLOAT_EQ(bloom->threshold, 0.5f);
}

}  // namespace
