// A small square played through the real client: an authored template holds the main camera
// with its brain, shake, controller and orbit rig, three figures with colliders, the UI camera,
// the event system with the game's input module, a button and the joystick. Scripts dress the
// figures and steer the hero; injected touches drag the joystick and tap the figures and the
// button. The last picture is saved beside the test for a look.
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Input.h"
#include "host/render/Camera.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Texture2D.h"
#include "host/scene/Template.h"
#include "support/ClientFixture.h"
#include "world/camera/CameraHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace Orrin;

namespace {

// The screen size handed to Boot. The button's tap and the pixel check are measured back from
// these, while the joystick touches are plain distances from the bottom-left corner.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// A value such as "#point", "#ring" or "#knob" refers to the component carrying that id, so an id
// and its references must change together. The joystick's faint image covers the bottom-left 300
// by 220 and takes the touches, since the ring and knob are not raycast targets. Its base sits at
// (110, 100), which is where the test presses. The figures' layers 8, 10 and 11 are the ones named
// in the game.json that SetUp adds.
const char* const kSquare = R"({
    "name": "Square",
    "children": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [
            {"type": "Orrin.Camera", "backgroundColor": [0.16, 0.16, 0.24, 1], "fieldOfView": 50},
            {"type": "Orrin.CameraBrain"},
            {"type": "ShakeCamera"},
            {"type": "CameraHelp", "followSpeed": 90}],
         "children": [
            {"name": "cmPlayer", "components": [{"type": "Orrin.Transform", "id": "point"}]},
            {"name": "Orbit", "components": [
                {"type": "Orrin.FreeLook", "follow": "#point", "lookAt": "#point",
                 "fieldOfView": 50, "verticalAxisValue": 0.6}]}]},
        {"name": "Hero", "layer": 8,
         "components": [{"type": "Orrin.BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}]},
        {"name": "Guard", "layer": 10,
         "components": [
            {"type": "Orrin.Transform", "localPosition": [3, 0, 5]},
            {"type": "Orrin.BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}]},
        {"name": "Crate", "layer": 11,
         "components": [
            {"type": "Orrin.Transform", "localPosition": [-3, 0, 4]},
            {"type": "Orrin.BoxCollider", "size": [1.2, 1.2, 1.2], "center": [0, 0.6, 0]}]},
        {"name": "UICamera",
         "components": [{"type": "Orrin.Camera", "orthographic": true, "cullingMask": 0,
                         "clearFlags": 4, "depth": 10}]},
        {"name": "EventSystem",
         "components": [{"type": "Orrin.EventSystems.EventSystem"},
                        {"type": "StandaloneInputModuleAdv"}]},
        {"name": "Canvas",
         "components": [{"type": "Orrin.RectTransform"}, {"type": "Orrin.UI.Canvas"},
                        {"type": "Orrin.UI.GraphicRaycaster"}],
         "children": [
            {"name": "Button",
             "components": [
                {"type": "Orrin.RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                 "pivot": [1, 1], "anchoredPosition": [-20, -20], "sizeDelta": [140, 60]},
                {"type": "Orrin.UI.Image", "color": [0.85, 0.3, 0.25, 1]},
                {"type": "Orrin.UI.Button"}]},
            {"name": "Joystick",
             "components": [
                {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "pivot": [0, 0], "sizeDelta": [300, 220]},
                {"type": "Orrin.UI.Image", "color": [1, 1, 1, 0.06]},
                {"type": "PlayerJoystick", "content": "#ring", "m_minPos": 70}],
             "children": [
                {"name": "Base",
                 "components": [
                    {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                     "anchoredPosition": [110, 100], "sizeDelta": [0, 0]}],
                 "children": [
                {"name": "Ring",
                 "components": [
                    {"type": "Orrin.RectTransform", "sizeDelta": [120, 120]},
                    {"type": "Orrin.UI.Image", "color": [1, 1, 1, 0.25], "raycastTarget": false},
                    {"type": "ScrollCircle", "id": "ring", "content": "#knob"}],
                 "children": [
                    {"name": "Knob",
                     "components": [
                        {"type": "Orrin.RectTransform", "id": "knob", "sizeDelta": [50, 50]},
                        {"type": "Orrin.UI.Image", "color": [1, 1, 1, 0.85],
                         "raycastTarget": false}]}]}]}]}]}]
})";

// Finds the square's objects by name, so it must run after the template is instantiated. Body
// raises each cube by half its height to stand it on its owner's origin: a 1.8 tall hero body is
// centred at 0.9. The ground, 0.2 thick and centred at -0.1, has its top at 0. The drag handler
// turns the stick's direction by the camera's current angle, so up on the stick moves the hero
// away from the camera, at 4 units a second for a direction of length 1. The global picked
// collects names for the test to read.
const char* const kScript = R"(
    local function Lit(color)
        local material = Orrin.Material(Orrin.Shader.Find("Orrin/Lit"))
        material.color = color
        return material
    end
    local function Body(owner, size, material)
        local body = Orrin.SceneObject(owner.name .. "Body")
        body:AddComponent(Orrin.MeshFilter).sharedMesh =
            Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
        body:AddComponent(Orrin.MeshRenderer).sharedMaterial = material
        body.transform:SetParent(owner.transform, false)
        body.transform:SetLocalPosition(0, size.y / 2, 0)
        body.transform:SetLocalScale(size.x, size.y, size.z)
        return body
    end
    hero = Orrin.SceneObject.Find("Hero")
    Body(hero, Orrin.Vector3(0.8, 1.8, 0.8), Lit(Orrin.Color(0.3, 0.6, 1, 1)))
    Body(Orrin.SceneObject.Find("Guard"), Orrin.Vector3(0.9, 2, 0.9),
         Lit(Orrin.Color(0.4, 0.85, 0.35, 1)))
    Body(Orrin.SceneObject.Find("Crate"), Orrin.Vector3(1.2, 1.2, 1.2),
         Lit(Orrin.Color(1, 0.55, 0.1, 1)))
    local ground = Orrin.SceneObject("Ground")
    ground:AddComponent(Orrin.MeshFilter).sharedMesh =
        Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
    ground:AddComponent(Orrin.MeshRenderer).sharedMaterial = Lit(Orrin.Color(0.45, 0.42, 0.38, 1))
    ground.transform:SetLocalScale(30, 0.2, 30)
    ground.transform.position = Orrin.Vector3(0, -0.1, 0)
    local sun = Orrin.SceneObject("Sun")
    sun:AddComponent(Orrin.Light).intensity = 0.85
    sun.transform.rotation = Orrin.Quaternion.Euler(40, 30, 0)

    -- An overlay canvas fills the screen only as a root of its scene.
    Orrin.SceneObject.Find("Canvas").transform:SetParent(nil)
    local ui = Orrin.SceneObject.Find("UICamera"):GetComponent(Orrin.Camera)
    ui.orthographicSize = Orrin.Screen.height / 2
    ui.transform.position = Orrin.Vector3(Orrin.Screen.width / 2, Orrin.Screen.height / 2, -100)

    help = Orrin.SceneObject.Find("Main Camera"):GetComponent(CameraHelp)
    shake = Orrin.SceneObject.Find("Main Camera"):GetComponent(ShakeCamera)
    help:SetCmPlayerParant(hero.transform)
    help:InputZoomValue(7, 4)
    help:SetFollowFlag(true)

    picked = {}
    local joystick = Orrin.SceneObject.Find("Joystick"):GetComponent(PlayerJoystick)
    joystick.OnJoystickDrag = function(direction)
        local turn = Orrin.Quaternion.Euler(0, help:GetCurAngle(), 0)
        local move = turn * Orrin.Vector3(direction.x, 0, direction.y)
        hero.transform.position = hero.transform.position + move * (4 * Orrin.Time.deltaTime)
        hero.transform.rotation = Orrin.Quaternion.LookRotation(move)
    end
    local thump = Orrin.AnimationCurve(Orrin.Keyframe(0, 0.15), Orrin.Keyframe(0.3, 0))
    joystick.OnTouch = function(go)
        picked[#picked + 1] = go.name
        shake:AddShakeCurve(thump, 30, 6, go)
    end
    joystick.OnMultiTouch = function(list)
        for _, go in ipairs(list) do picked[#picked + 1] = go.name end
    end
)";

// Keeps the template alive for the whole test; the helpers look objects up by name on each call,
// so they see current positions.
class JoystickShowTest : public Dorva::Testing::ClientFixture {
protected:
    // The order matters: game.json is added before Boot reads the game's files, the template is
    // read and instantiated once the client runs, and only then does the script look for its
    // objects. The last two frames let the new components start before any touch.
    void SetUp() override {
        AddFile("game.json",
                R"({"layers": {"8": "Player", "9": "Enemy", "10": "NPC", "11": "Decoration"}})");
        Dorva::PlayOptions options;
        options.width = kWidth;
        options.height = kHeight;
        Boot(options);
        StartScripts();
        square = Template::Read(kSquare, "Square.json");
        square->Instantiate();
        ExpectLogged("[Sound]");  // the square's camera carries no sound listener
        Lua(kScript);
        Frames(2);
    }

    // Aims one unit above the figure's origin, because the origin itself lies at its feet. That is
    // the middle of the Guard's collider, which spans 0 to 2, and still inside the Crate's, which
    // spans 0 to 1.2. The result depends on where the main camera is at the moment of the call.
    Vector2 ScreenOf(const char* name) {
        Vector3 p = Camera::main()->WorldToScreenPoint(
            SceneObject::Find(name)->transform().position() + Vector3{0, 1, 0});
        return {p.x, p.y};
    }
    // World position of the named object, which must exist: the result of Find is used without a
    // check.
    Vector3 At(const char* name) { return SceneObject::Find(name)->transform().position(); }

    void TearDown() override {
        square = nullptr;  // freed while its host still runs
        ClientFixture::TearDown();
    }

    // Encodes the picture and writes it in binary, under a name relative to the working directory.
    // No expectation depends on the file, which is only there to be looked at.
    static void Save(const Shared<Texture2D>& shot, const char* file) {
        std::vector<std::uint8_t> png = shot->EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }

    Shared<Template> square;
};

TEST_F(JoystickShowTest, TouchesSteerTheHeroTheCameraFollowsAndTapsPick) {
    auto* help = SceneObject::Find("Main Camera")->GetComponent<Dorva::CameraHelp>();
    ASSERT_NE(help, nullptr);
    Vector3 start = At("Hero");
    // Read before any touch, to compare with the angle after the drag.
    float heading = help->curAngle;

    // Drag the joystick up and to the right for a second and a half.
    Input::PressTouch(0, {110, 100});
    Frames(1);
    // The finger travels for ten frames and is then held: at i = 10 it reaches (170, 140), and min
    // keeps it there for the other 35 frames. The hero walks on while it is held, because the
    // script moves him a little on each drag callback.
    for (int i = 1; i <= 45; ++i) {
        Input::MoveTouch(0, {110.0f + std::min(i, 10) * 6.0f, 100.0f + std::min(i, 10) * 4.0f});
        Frames(1);
    }
    // Taken before the release, so the picture shows the joystick in use.
    Save(ScreenCapture::CaptureScreenshotAsTexture(), "joystick-drag.png");
    Input::ReleaseTouch(0, {170, 140});
    Frames(1);
    Vector3 moved = At("Hero");
    // At the script's 4 units a second, a full second and a half would cover about 6 units, so 3
    // leaves room for the start of the drag and for turning.
    EXPECT_GT(Vector3::Distance(moved, start), 3.0f);
    EXPECT_NE(help->curAngle, heading) << "the orbit eases round behind the hero";
    EXPECT_LT(Vector3::Distance(At("Main Camera"), moved), 12.0f) << "the camera follows";

    // Lets the camera come to rest behind the hero, so that a projected point still lies on its
    // figure when the tap lands.
    Frames(30);
    Tap(ScreenOf("Guard"));
    // The button is 140 by 60 and set in 20 from the top right corner, so it covers x 480 to 620
    // and y 280 to 340; this tap at (560, 310) is its centre.
    Tap({kWidth - 80.0f, kHeight - 50.0f});  // the button
    Tap(ScreenOf("Crate"));
    // The order is the order of the taps, and nothing stands between the two names: the tap on the
    // button was not passed on as a pick in the world.
    EXPECT_EQ(Eval("table.concat(picked, ',')"), "Guard,Crate");

    Frames(10);
    Shared<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    // The pixel check below needs a picture, so the test stops here without one.
    ASSERT_TRUE(shot);
    Save(shot, "joystick-show.png");
    // The button's red shows in its corner.
    Color corner = shot->GetPixel(kWidth - 60, kHeight - 45);
    // The pixel at (580, 315) lies inside the button, authored with red 0.85 and green 0.3; the
    // limits leave some room on either side of those values.
    EXPECT_GT(corner.r, 0.6f);
    EXPECT_LT(corner.g, 0.45f);
}

}  // namespace
