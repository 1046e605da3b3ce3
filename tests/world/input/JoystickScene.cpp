/*
 * Builds the small client that the joystick and touch tests run in: a world with three figures, an
 * overlay canvas with a button, and the joystick with its ring and knob. SetUp boots the client
 * first, then makes the world, the UI camera and the canvas, and activates the joystick once its
 * parts are connected. Tests drive it through Press, Move and Release, which each feed one touch
 * event and run one frame, and aim at figures with ScreenOf.
 */
#include "JoystickScene.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/platform/Input.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "world/input/PlayerJoystick.h"
#include "world/input/ScrollCircle.h"
#include "world/input/StandaloneInputModuleAdv.h"

using namespace Orrin;

namespace {

// Replacing the transform makes a new one, so a rectangle that is already there is returned as it
// is. This lets the same object be passed repeatedly while its layout is set up.
RectTransform& RectOf(SceneObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
        return *rect;
    }
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

/// A rectangle whose lower-left corner sits at `at` of its parent's lower-left corner.
SceneObject& Box(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    auto* object = new SceneObject(name);
    RectTransform& rect = RectOf(*object);
    rect.SetParent(&parent.transform(), false);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return *object;
}

// The collider is what the tap's ray hits, and the layer decides whether the figure counts.
SceneObject* Figure(const char* name, int layer, Vector3 at) {
    auto* figure = new SceneObject(name);
    figure->setLayer(layer);
    figure->AddComponent<BoxCollider>().setSize({1, 2, 1});
    figure->transform().setPosition(at);
    return figure;
}

}  // namespace

void JoystickScene::SetUp() {
    // The layer names are added before Boot, so they are in place when the client starts.
    AddFile("game.json",
            R"({"layers": {"8": "Player", "9": "Enemy", "10": "NPC", "11": "Decoration"}})");
    Dorva::PlayOptions options;
    options.width = kWidth;
    options.height = kHeight;
    Boot(options);
    StartScripts();

    auto* eye = new SceneObject("Main");
    eye->setTag("MainCamera");
    main = &eye->AddComponent<Camera>();
    eye->transform().setPosition({0, 1, -10});
    hero = Figure("Hero", 8, {0, 1, 0});
    // Straight behind the hero as seen from the camera at (0, 1, -10), so one ray through the
    // hero's centre hits both. The third figure stands 4 units to the side and is hit alone.
    npc = Figure("Npc", 10, {0, 1, 4});
    aside = Figure("Aside", 8, {4, 1, 0});

    // The UI camera maps screen pixels to the overlay canvas's world units one to one.
    auto* uiEye = new SceneObject("UICamera");
    Camera& ui = uiEye->AddComponent<Camera>();
    ui.setOrthographic(true);
    // The size is half the view's height: 120 units up and down cover 240 pixels. Centred at (160,
    // 120), the view matches the screen's pixels.
    ui.setOrthographicSize(kHeight / 2.0f);
    // This camera serves for coordinates: it draws no layer and clears nothing, so the main
    // camera's picture stays.
    ui.setCullingMask(0);
    ui.setClearFlags(CameraClearFlags::Nothing);
    uiEye->transform().setPosition({kWidth / 2.0f, kHeight / 2.0f, -100});

    auto* root = new SceneObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    auto* events = new SceneObject("EventSystem");
    events->AddComponent<EventSystem>();
    module = &events->AddComponent<Dorva::StandaloneInputModuleAdv>();

    // Covers x from 250 to 310 and y from 180 to 220, clear of the joystick's area, which ends at
    // (160, 120).
    button = &Box(*root, "Button", {250, 180}, {60, 40});
    button->AddComponent<Image>();
    button->AddComponent<Button>().onClick().AddListener(EventListener<>([this] { ++clicks; }));

    SceneObject& area = Box(*root, "Joystick", {0, 0}, {160, 120});
    area.AddComponent<Image>().setColor(Color(1, 1, 1, 0.1f));
    // Inactive until the ring and its knob are connected, so the joystick does not start without
    // its content.
    area.SetActive(false);
    joystick = &area.AddComponent<Dorva::PlayerJoystick>();
    SceneObject& ringObject = Box(area, "Ring", {60, 60}, {120, 120});
    // With the pivot in the middle, the ring's position is its centre: (60, 60), with a radius of
    // 60.
    RectOf(ringObject).setPivot({0.5f, 0.5f});
    ring = &ringObject.AddComponent<Dorva::ScrollCircle>();
    SceneObject& knob = Box(ringObject, "Knob", {0, 0}, {40, 40});
    RectOf(knob).setAnchorMin({0.5f, 0.5f});
    RectOf(knob).setAnchorMax({0.5f, 0.5f});
    RectOf(knob).setPivot({0.5f, 0.5f});
    // Set again after the anchors and the pivot, so that zero means the ring's centre.
    RectOf(knob).setAnchoredPosition({0, 0});
    knob.AddComponent<Image>();
    ring->setContent(&RectOf(knob));
    joystick->setContent(ring);
    area.SetActive(true);
    Frames(2);
}

Vector2 JoystickScene::ScreenOf(SceneObject& object) const {
    // Depth is dropped, so the point must lie in front of the camera.
    Vector3 p = main->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
}

void JoystickScene::Press(Vector2 at, int finger) {
    Input::PressTouch(finger, at);
    // One frame per event lets the module see press, move and release as separate steps.
    Frames(1);
}
void JoystickScene::Move(Vector2 to, int finger) {
    Input::MoveTouch(finger, to);
    Frames(1);
}
void JoystickScene::Release(Vector2 at, int finger) {
    Input::ReleaseTouch(finger, at);
    Frames(1);
}
