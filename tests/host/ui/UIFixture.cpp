/*
 * Sets up a headless screen with a camera and turns touches into frames. The constructor prepares
 * window, graphics context, input and camera. A test then calls MakeCanvas, hangs rectangles under
 * the result with Child and drives them with the touch helpers, which hand over an input and run
 * frames before they return. Pixel reads back what was drawn.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Input.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/StandaloneInputModule.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace Orrin;

UIFixture::UIFixture() {
    // A window that is already open is kept as it is, so fixtures in one process can share it.
    if (!Window::IsOpen()) {
        Window::Open(WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
    }
    GpuContext::SetProvider(&Window::EnsureContext);
    // Fingers only: a mouse that follows them would hover after each release.
    Input::setSimulateMouseWithTouches(false);
    Input::MoveMouse({-1000, -1000});
    // m_times is read when the callback runs, so a frame gets its current time. The callback holds
    // this, so it must not run once the fixture is gone.
    world().Install(Phase::Messages, -1000, [this] { Input::BeginFrame(m_times.unscaledTime); });
    auto* eye = new SceneObject("Camera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::SolidColor);
    camera.setBackgroundColor(Color::Black());
}

UIFixture::~UIFixture() = default;

SceneObject& UIFixture::MakeCanvas() {
    auto* root = new SceneObject("Canvas");
    canvas = &root->AddComponent<Canvas>();
    auto* events = new SceneObject("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    root->AddComponent<GraphicRaycaster>();
    return *root;
}

RectTransform& UIFixture::RectOf(SceneObject& object) {
    // A RectTransform that is already there is kept. Otherwise the object's transform is replaced,
    // so take references to it after this call.
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
        return *rect;
    }
    return static_cast<RectTransform&>(object.ReplaceTransform(RectTransform::StaticType()));
}

SceneObject& UIFixture::Child(SceneObject& parent, const std::string& name, Vector2 position,
                              Vector2 size) {
    auto* object = new SceneObject(name);
    RectTransform& rect = RectOf(*object);
    rect.SetParent(&parent.transform(), false);
    // With anchors and pivot at zero, the anchored position is the offset between the lower-left
    // corners and the size delta is the plain size.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return *object;
}

Color32 UIFixture::Pixel(int x, int y) {
    // The null target selects the screen, and it stays selected after the call.
    Graphics::SetRenderTarget(nullptr);
    return Graphics::ReadPixels(x, y, 1, 1)[0];
}

void UIFixture::Press(Vector2 at, int finger) {
    Input::PressTouch(finger, at);
    Frames(1);
}

void UIFixture::Move(Vector2 to, int finger) {
    Input::MoveTouch(finger, to);
    Frames(1);
}

void UIFixture::Release(Vector2 at, int finger) {
    Input::ReleaseTouch(finger, at);
    Frames(2);
}

void UIFixture::Tap(Vector2 at, int finger) {
    // A tap takes three frames: one for the press and two for the release.
    Press(at, finger);
    Release(at, finger);
}

void UIFixture::Drag(Vector2 from, Vector2 to, int steps, int finger) {
    Press(from, finger);
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps up to exactly 1: five steps from x 0 to 100 visit 20, 40, 60, 80 and
        // 100. With zero steps the loop is skipped and nothing is divided.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(from + (to - from) * t, finger);
    }
    Release(to, finger);
}

::testing::AssertionResult Near(Color32 a, Color32 e) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 3; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}
