/*
 * Input arrives here by two paths. Event handlers take presses and drags, move the ring and
 * forward the drags to it; Update then reads the knob each frame and raises the direction.
 * Separately, Update polls the mouse or the first touch for taps and sends them to Pick, which
 * raycasts into the world. Start must have found the UI camera and the ring's resting place before
 * a press can move the ring and a release can return it.
 */
#include "world/input/PlayerJoystick.h"

#include "host/object/Fields.h"
#include "host/object/LayerMask.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Input.h"
#include "host/platform/Time.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "world/input/ScrollCircle.h"

#include <algorithm>

namespace Dorva {

using Orrin::Vector2;
using Orrin::Vector3;

ORRIN_DEFINE_TYPE(PlayerJoystick, "PlayerJoystick")

void PlayerJoystick::Describe(Orrin::Fields<PlayerJoystick>& fields) {
    fields.Add("content", &PlayerJoystick::m_content);
    fields.Add("enableKeyBoard", &PlayerJoystick::enableKeyBoard);
    fields.Add("isFixedMode", &PlayerJoystick::isFixedMode);
    fields.Add("isFollowContent", &PlayerJoystick::isFollowContent);
    fields.Add("showLayer", &PlayerJoystick::showLayer);
    fields.Add("rayCastDistance", &PlayerJoystick::rayCastDistance);
    fields.Add("m_minPos", &PlayerJoystick::m_minPos);
    fields.Add("m_followMaxOffsetX", &PlayerJoystick::m_followMaxOffsetX);
    fields.Add("m_followMaxOffsetY", &PlayerJoystick::m_followMaxOffsetY);
}

ScrollCircle* PlayerJoystick::content() const {
    return m_content.TryGet();
}

void PlayerJoystick::setContent(ScrollCircle* ring) {
    m_content = Orrin::Ref<ScrollCircle>(ring);
}

int PlayerJoystick::PickMask() {
    unsigned mask = 0;
    for (const char* name : {"Player", "NPC", "Decoration"}) {
        int layer = Orrin::LayerMask::NameToLayer(name);
        // Each layer number becomes one bit: layer 9 adds 1 << 9, or 512. The & 31 keeps the shift
        // defined for a negative number too, -1 becoming bit 31.
        mask |= 1u << (static_cast<unsigned>(layer) & 31u);
    }
    return static_cast<int>(mask);
}

void PlayerJoystick::Start() {
    Orrin::SceneObject* ui = Orrin::SceneObject::Find("UICamera");
    m_uiCamera = Orrin::Ref<Orrin::Camera>(ui ? ui->GetComponent<Orrin::Camera>() : nullptr);
    // Canvases take their place on the screen once a frame; a joystick that starts before its
    // canvas's first placing would read a resting place the canvas then moves away from.
    Orrin::Canvas::UpdateRootCanvases();
    UpdateContentOrigPos();
    m_platform = Orrin::DeviceInfo::platform();
    m_maskLayer = PickMask();
}

void PlayerJoystick::UpdateContentOrigPos() {
    if (ScrollCircle* ring = m_content.TryGet()) {
        // The ring is centred under its parent first, so that the world position read next is the
        // resting place and not wherever a drag had left it.
        ring->transform().setLocalPosition(Vector3::Zero());
        m_contentOrigPos = ring->transform().position();
    }
}

void PlayerJoystick::SetScreenOffset(float offset, bool isUpdateContent) {
    m_screenOffset = offset;
    if (isUpdateContent) {
        UpdateContentOrigPos();
    }
}

void PlayerJoystick::SetFollowMaxOffset(float offsetX, float offsetY) {
    m_followMaxOffsetX = offsetX;
    m_followMaxOffsetY = offsetY;
}

void PlayerJoystick::OnPointerDown(Orrin::PointerEventData& eventData) {
    isPressed = true;
    Orrin::Camera* ui = m_uiCamera.TryGet();
    ScrollCircle* ring = m_content.TryGet();
    if (!isFixedMode && ui && ring) {
        // Keeps the ring off the left and bottom edges. With the default minimum of 106 and a
        // screen offset of 20, a press at (40, 300) puts the ring at (126, 300).
        Vector3 screen{std::max(m_minPos + m_screenOffset, eventData.position.x),
                       std::max(m_minPos, eventData.position.y), 0};
        Vector3 world = ui->ScreenToWorldPoint(screen);
        // The converted point's depth is replaced by the resting one, so the ring stays in its own
        // plane.
        world.z = m_contentOrigPos.z;
        ring->transform().setPosition(world);
    }
    OnPointDown.Raise(&sceneObject());
}

void PlayerJoystick::OnPointerUp(Orrin::PointerEventData&) {
    isPressed = false;
    ReturnContent();
}

void PlayerJoystick::OnBeginDrag(Orrin::PointerEventData& eventData) {
    isDraging = true;
    OnJoystickBeginDrag.Raise();
    if (ScrollCircle* ring = m_content.TryGet()) {
        ring->OnBeginDrag(eventData);
    }
}

void PlayerJoystick::OnDrag(Orrin::PointerEventData& eventData) {
    Orrin::Camera* ui = m_uiCamera.TryGet();
    ScrollCircle* ring = m_content.TryGet();
    if (isFollowContent && ui && !isFixedMode && ring) {
        Vector3 p{eventData.position.x, eventData.position.y, 0};
        Vector3 s = ui->WorldToScreenPoint(ring->transform().position());
        // Sharing the ring's depth makes the distance below a purely two-dimensional one, and
        // gives the conversion back to world space the right depth.
        p.z = s.z;
        Vector3 d = s - p;
        float r = ring->GetRadius() * m_ScreenScale;
        if (d.magnitude() > r) {
            // Pulls the ring along the line to the finger until the finger sits on the rim. With r
            // = 100, the ring at (200, 200) and the finger at (350, 200), d is (-150, 0) and the
            // ring moves to (250, 200).
            Vector3 v = p + d.normalized() * r;
            // The lower bound wins in a box narrower than the ring.
            auto clamp = [](float value, float low, float high) {
                // std::clamp is undefined when low exceeds high, which can happen here: r = 300
                // with a maximum of 500 gives bounds 300 and 200, and 250 becomes 300.
                return value < low ? low : (value > high ? high : value);
            };
            v.x = clamp(v.x, r + m_screenOffset, m_followMaxOffsetX - r);
            v.y = clamp(v.y, r, m_followMaxOffsetY - r);
            ring->transform().setPosition(ui->ScreenToWorldPoint(v));
        }
    }
    if (ring) {
        ring->OnDrag(eventData);
    }
}

void PlayerJoystick::OnEndDrag(Orrin::PointerEventData& eventData) {
    if (ScrollCircle* ring = m_content.TryGet()) {
        ring->OnEndDrag(eventData);
    }
    isDraging = false;
    OnJoystickEndDrag.Raise();
}

void PlayerJoystick::OnPointerClick(Orrin::PointerEventData& eventData) {
    Pick(eventData.position);
}

void PlayerJoystick::ReturnContent() {
    ScrollCircle* ring = m_content.TryGet();
    if (!ring || isFixedMode) {
        return;
    }
    ring->Reset();
    ring->transform().setPosition(m_contentOrigPos);
}

void PlayerJoystick::Reset() {
    isPressed = false;
    if (isDraging) {
        // Cleared before the event is raised, so a listener that calls Reset again does not raise
        // it a second time.
        isDraging = false;
        OnJoystickEndDrag.Raise();
    }
    ReturnContent();
}

void PlayerJoystick::SetValid(bool valid) {
    isValid = valid;
    if (!valid) {
        Reset();
    }
}

void PlayerJoystick::OnDisable() {
    Reset();
}

void PlayerJoystick::FixedUpdate() {
    OnJoystickFixedUpdate.Raise();
}

void PlayerJoystick::Update() {
    if (!isValid) {
        return;
    }
    if (ScrollCircle* ring = m_content.TryGet(); isDraging && ring) {
        if (Orrin::Transform* knob = ring->content()) {
            Vector3 k = knob->localPosition();
            // A knob within 0.001 of the centre has no usable direction, and the test also
            // prevents a division by zero. A knob at (30, 40, 0) has length 50 and reports (0.6,
            // 0.8, 0).
            if (k.sqrMagnitude() >= 1e-6f) {
                OnJoystickDrag.Raise(k / k.magnitude());
            }
        }
    }
    WatchTaps();
}

bool PlayerJoystick::MouseOverUI() {
    Orrin::EventSystem* system = Orrin::EventSystem::current();
    if (!system) {
        return false;
    }
    if (system->IsPointerOverGameObject(-1)) {
        return true;
    }
    // In a window the mouse also acts as a finger, and the module then runs the finger, not
    // the mouse: ask the raycasters where the mouse is now.
    Orrin::PointerEventData probe;
    Vector3 mouse = Orrin::Input::mousePosition();
    probe.position = {mouse.x, mouse.y};
    std::vector<Orrin::RaycastResult> hits;
    system->RaycastAll(probe, hits);
    return !hits.empty();
}

void PlayerJoystick::WatchTaps() {
    switch (m_platform) {
        case Orrin::Platform::WindowsEditor:
        case Orrin::Platform::MacEditor:
        case Orrin::Platform::WindowsPlayer:
            // Without an event system a desktop click is ignored, whereas WatchTouches then treats
            // the touch as not on UI.
            if (Orrin::Input::GetMouseButtonUp(0) && Orrin::EventSystem::current() &&
                !MouseOverUI()) {
                Vector3 mouse = Orrin::Input::mousePosition();
                Pick({mouse.x, mouse.y});
            }
            return;
        case Orrin::Platform::IOS:
        case Orrin::Platform::Android:
            WatchTouches();
            return;
        default:
            return;
    }
}

void PlayerJoystick::WatchTouches() {
    int count = Orrin::Input::touchCount();
    if (count > 0) {
        Orrin::Touch touch = Orrin::Input::GetTouch(0);
        if (touch.phase == Orrin::TouchPhase::Began) {
            m_presstime = Orrin::Time::realtimeSinceStartup();
            m_lastTouchId = touch.fingerId;
            m_isWaitClickState = true;
            Orrin::EventSystem* system = Orrin::EventSystem::current();
            // Whether the touch is on UI is settled at the press and remembered for the release.
            m_isPressUIState = system && system->IsPointerOverGameObject(touch.fingerId);
            return;
        }
        if (m_isWaitClickState) {
            // Movement or a change of finger cancels the tap for good, until a new touch begins.
            // Otherwise a touch begun at 10.0 s and ended at 10.2 s picks, and one ended at 10.4 s
            // exceeds CLICK_TIME and does not.
            if (touch.phase == Orrin::TouchPhase::Moved || touch.fingerId != m_lastTouchId) {
                m_isWaitClickState = false;
                m_lastTouchId = -1;
                m_presstime = 0;
            } else if (touch.phase == Orrin::TouchPhase::Ended &&
                       Orrin::Time::realtimeSinceStartup() - m_presstime <= CLICK_TIME &&
                       !m_isPressUIState) {
                Pick(touch.position);
            }
        }
    }
    // With no finger left on the screen a drag cannot go on, so listeners are told of its end even
    // if OnEndDrag did not come.
    if (count == 0 && isDraging) {
        isDraging = false;
        OnJoystickEndDrag.Raise();
    }
}

void PlayerJoystick::Pick(Vector2 screenPoint) {
    Orrin::Camera* main = Orrin::Camera::main();
    if (!main) {
        return;
    }
    // Pick is public and may run before Start has filled the mask.
    if (m_maskLayer == 0) {
        m_maskLayer = PickMask();
    }
    Orrin::Ray ray = main->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    std::vector<Orrin::RaycastHit> hits =
        Orrin::Physics::RaycastAll(ray, rayCastDistance, m_maskLayer);
    m_picked.clear();
    for (const Orrin::RaycastHit& hit : hits) {
        if (Orrin::Collider* collider = hit.collider()) {
            // One entry is added per collider hit, so an object hit through two colliders is
            // listed twice and goes to OnMultiTouch. The list is reused: listeners that need it
            // after the next Pick must copy it.
            m_picked.push_back(&collider->sceneObject());
        }
    }
    if (m_picked.size() == 1) {
        OnTouch.Raise(m_picked.front());
    } else if (m_picked.size() > 1) {
        OnMultiTouch.Raise(m_picked);
    }
}

}  // namespace Dorva
