// The camera controller's projector shadow as scripts set it up in the real client, from the
// game's projector template.
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Projector.h"
#include "presentation/imageeffects/ProjectorShadow.h"
#include "support/ClientFixture.h"
#include "world/camera/CameraHelp.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class CameraShadowScriptTest : public Dorva::Testing::ClientFixture {
protected:
    // Stands in for SetUp because the tests need different files, and these have to be added
    // before Boot starts the client. Each test must call it first; until then `help` is null and
    // there is no script global.
    void Start(bool withTemplate) {
        // Names the two layers the shadow setup looks for: the casters on 8 and the shadow itself
        // on 9.
        AddFile("game.json", R"({"layers": {"8": "MajorPlayer", "9": "Shadow"}})");
        if (withTemplate) {
            AddFile("Assets/ResourcesAB/Prefab/Camera/Projector.prefab",
                    R"({"name": "Projector", "components": [
                        {"type": "Orrin.Camera"}, {"type": "Orrin.Projector"},
                        {"type": "ProjectorShadow", "_ShadowMapSize": [128, 128]}]})");
        }
        Boot();
        StartScripts();
        auto* eye = new SceneObject("Main");
        eye->setTag("MainCamera");
        eye->AddComponent<Camera>();
        help = &eye->AddComponent<Dorva::CameraHelp>();
        eye->transform().setPosition({0, 5, -10});  // off its waiting place
        Lua("help = Orrin.SceneObject.Find('Main'):GetComponent(CameraHelp)");
    }

    Dorva::CameraHelp* help = nullptr;
};

TEST_F(CameraShadowScriptTest, TheShadowDrawsTheMajorPlayerOnTheShadowLayer) {
    Start(true);
    // Before it exists every shadow operation does nothing.
    Lua("help:SetShadowColor(Orrin.Color(1, 0, 0, 1)); help:SetCasterShadowLayer(1); "
        "help:SetIgnoreShadowLayer(1); help:SetProjectorShadow(false); help:SetLightObj(nil)");
    EXPECT_EQ(Eval("help:GetProjectorShadow() == nil"), "true");

    Lua("help:InitProjectorShadow()");
    Dorva::ProjectorShadow* shadow = help->GetProjectorShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(Eval("help:GetProjectorShadow() ~= nil"), "true");
    // Both fields are bit masks. The casters are layer 8 alone, 1 << 8 = 256, and the ignore mask
    // has every bit set except that of layer 9. The projector's own camera is limited to the
    // casters as well, so it draws nothing else into the shadow map.
    EXPECT_EQ(shadow->CasterShadowLayer, 1 << 8);
    EXPECT_EQ(shadow->IgnoreShadowLayer, static_cast<int>(~(1u << 9)));
    EXPECT_EQ(shadow->sceneObject().GetComponent<Camera>()->cullingMask(), 1 << 8);
    SceneObject* follow = shadow->FollowTarget.TryGet();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->name(), "shadowFollowObj");
    // The camera stands at (0, 5, -10) and looks along +z, so twenty units ahead is z = 10.
    EXPECT_LT(Vector3::Distance(follow->transform().position(), Vector3(0, 5, 10)), 1e-3f)
        << "twenty units ahead of the camera";
    // It keeps there as the camera moves and turns, so the shadow stays in view.
    help->transform().setPosition({6, 5, -10});
    // A yaw of 90 turns the view to +x, so the point moves to x = 6 + 20 = 26 and keeps the
    // camera's z of -10. A point that followed the position but not the rotation would fail here.
    help->transform().setRotation(Quaternion::Euler(0, 90, 0));
    Frames(1);
    EXPECT_LT(Vector3::Distance(follow->transform().position(), Vector3(26, 5, -10)), 1e-3f);

    Lua("help:SetCasterShadowLayer(256); help:SetShadowColor(Orrin.Color(0, 0, 0, 0.5))");
    EXPECT_EQ(shadow->CasterShadowLayer, 256) << "a mask, not a layer number";
    EXPECT_EQ(shadow->_ShadowMat->GetColor("_Color"), Color(0, 0, 0, 0.5f));
    Lua("sun = Orrin.SceneObject('Sun'); sun:AddComponent(Orrin.Light)");
    // The first object carries no Light and must leave the shadow ready for the second, which
    // does.
    Lua("help:SetLightObj(Orrin.SceneObject('Dark')); help:SetLightObj(sun)");
    EXPECT_TRUE(shadow->_UseLightDirection);
    EXPECT_EQ(shadow->_MainLight->sceneObject().name(), "Sun");
    Frames(2);

    // Switching the shadow off only deactivates its object, so `shadow` can still be read
    // afterwards.
    Lua("help:SetProjectorShadow(false)");
    EXPECT_FALSE(shadow->sceneObject().activeSelf());
    // The controller takes its follow object with it, not the projector.
    Ref<SceneObject> projector(&shadow->sceneObject());
    // Destroy takes effect with the frame, so one has to run before the checks. The references
    // then tell the two apart: the follow object's has gone empty, while the projector's still
    // holds.
    Object::Destroy(help);
    Frames(1);
    EXPECT_FALSE(shadow->FollowTarget);
    EXPECT_TRUE(projector);
}

TEST_F(CameraShadowScriptTest, WithoutTheTemplateTheShadowStaysInert) {
    Start(false);
    // One missing prefab is reported three times on its way up, first with the full asset path and
    // then with the short one. The expectations are registered before the call that causes them.
    ExpectLogged("LoadAsset null :Assets/ResourcesAB/Prefab/Camera/Projector");
    ExpectLogged("InstantiatePrefab null :Prefab/Camera/Projector");
    ExpectLogged("Prefab/Camera/Projector is null");
    Lua("help:InitProjectorShadow()");
    EXPECT_EQ(Eval("help:GetProjectorShadow() == nil"), "true");
    // After the failed setup there is still no shadow, and switching it on must do as little as
    // switching it off.
    Lua("help:SetShadowColor(Orrin.Color(1, 0, 0, 1)); help:SetProjectorShadow(true)");
}

}  // namespace
