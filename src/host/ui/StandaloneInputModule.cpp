/*
 * Turns polled keyboard, touch and mouse state into events on scene objects, once per call of
 * Process. The selected object is served first: its update event, then a move, then submit or
 * cancel, each step skipped once an earlier one was used. Pointers follow, touches before the
 * mouse, and the mouse is left out when the frame had a touch. Both kinds of pointer fill a
 * PointerEventData kept under an id and pass it to the inherited press, move and drag steps.
 */
#include "host/ui/StandaloneInputModule.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Input.h"
#include "host/ui/BaseInput.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ExecuteEvents.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(StandaloneInputModule, "Orrin.EventSystems.StandaloneInputModule")

void StandaloneInputModule::Process() {
    ReleaseRemovedPointerData();
    // The update event goes out even when navigation events are turned off. If its handler uses
    // it, as a field that takes the typed keys may do, the arrow, Return and Escape keys are not
    // read for navigation in this call.
    bool used = SendUpdateEventToSelectedObject();
    EventSystem* system = eventSystem();
    if (system && system->sendNavigationEvents()) {
        if (!used) {
            used |= SendMoveEventToSelectedObject();
        }
        if (!used) {
            SendSubmitEventToSelectedObject();
        }
    }
    BaseInput& source = input();
    // Without touch support the touch walk is not run at all, and the mouse is read whenever it is
    // present.
    bool touched = source.touchSupported() && ProcessTouchEvents();
    if (!touched && source.mousePresent()) {
        ProcessMouseEvent();
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (!system || !system->currentSelectedGameObject()) {
        return false;
    }
    BaseEventData data;
    data.currentInputModule = this;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(system->currentSelectedGameObject(), data,
                                                   &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    EventSystem* system = eventSystem();
    SceneObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) {
        return false;
    }
    AxisEventData data;
    data.currentInputModule = this;
    // One direction is sent per call, and the order of the tests decides between keys: with Left
    // and Up both down, only Left with {-1, 0} goes out.
    if (input().GetKeyDown(KeyCode::LeftArrow)) {
        data.moveDir = MoveDirection::Left;
        data.moveVector = {-1, 0};
    } else if (input().GetKeyDown(KeyCode::RightArrow)) {
        data.moveDir = MoveDirection::Right;
        data.moveVector = {1, 0};
    } else if (input().GetKeyDown(KeyCode::UpArrow)) {
        data.moveDir = MoveDirection::Up;
        data.moveVector = {0, 1};
    } else if (input().GetKeyDown(KeyCode::DownArrow)) {
        data.moveDir = MoveDirection::Down;
        data.moveVector = {0, -1};
    } else {
        // No arrow key went down, so nothing is sent and the move counts as unused, which lets
        // Process go on to submit.
        return false;
    }
    ExecuteEvents::Execute<IMoveHandler>(selected, data, &IMoveHandler::OnMove);
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    SceneObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) {
        return false;
    }
    BaseEventData data;
    data.currentInputModule = this;
    if (input().GetKeyDown(KeyCode::Return)) {
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, &ISubmitHandler::OnSubmit);
    }
    // Not an else: when both keys go down in one frame the object gets submit and then cancel,
    // with the same event data, so a use of the first still shows in the second.
    if (input().GetKeyDown(KeyCode::Escape)) {
        ExecuteEvents::Execute<ICancelHandler>(selected, data, &ICancelHandler::OnCancel);
    }
    return data.used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    // A copy: handlers may feed input, which must not move the list under this walk.
    BaseInput& source = input();
    m_touches.clear();
    for (int i = 0, n = source.touchCount(); i < n; ++i) {
        m_touches.push_back(source.GetTouch(i));
    }
    for (const Touch& touch : m_touches) {
        // Indirect touches send no events, yet they stay in the list and count in the result
        // below, so a frame that has only such touches still skips the mouse.
        if (touch.type == TouchType::Indirect) {
            continue;
        }
        bool pressed = false;
        bool released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        data.currentInputModule = this;
        // Taken before any handler runs, so that the removal below uses the id this touch was
        // looked up with.
        int id = data.pointerId;
        ProcessPress(data, pressed, released);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // A finger that lifted has no further position to follow. Its data goes only after
            // ProcessPress, which still needs it to finish the press.
            RemovePointerData(id);
        }
    }
    return !m_touches.empty();
}

PointerEventData& StandaloneInputModule::MouseButtonData(int id, InputButton button, bool& pressed,
                                                         bool& released, Vector2 position,
                                                         Vector2 delta) {
    bool created = false;
    PointerEventData& data = GetPointerData(id, created);
    data.Reset();
    data.currentInputModule = this;
    data.position = position;
    // Data made just now has no earlier position to measure from, so its first delta is zero even
    // if the mouse moved this frame.
    data.delta = created ? Vector2{0, 0} : delta;
    BaseInput& source = input();
    // The wheel is given to the left button's data alone; the scroll step at the end of
    // ProcessMouseEvent reads it there, so one turn of the wheel is sent once.
    data.scrollDelta = button == InputButton::Left ? source.mouseScrollDelta() : Vector2{0, 0};
    data.button = button;
    int index = static_cast<int>(button);
    pressed = source.GetMouseButtonDown(index);
    released = source.GetMouseButtonUp(index);
    return data;
}

void StandaloneInputModule::ProcessMouseEvent() {
    Vector2 position = input().mousePosition();
    // The delta is the change since the last call: from (100, 50) to (110, 45) it is (10, -5). The
    // first call has no last position, and without the flag it would report a jump from wherever
    // m_lastMouse began.
    Vector2 delta = m_mouseSeen ? position - m_lastMouse : Vector2{0, 0};
    m_lastMouse = position;
    m_mouseSeen = true;

    bool pressed = false;
    bool released = false;
    PointerEventData& left =
        MouseButtonData(kMouseLeftId, InputButton::Left, pressed, released, position, delta);
    if (EventSystem* system = eventSystem()) {
        system->RaycastAll(left, m_raycastResults);
    }
    const RaycastResult* first = FindFirstRaycast(m_raycastResults);
    // Copied, because first points into m_raycastResults, which is cleared on the next line. When
    // nothing was hit, the default result stands for it.
    RaycastResult hit = first ? *first : RaycastResult{};
    m_raycastResults.clear();
    left.pointerCurrentRaycast = hit;
    ProcessPress(left, pressed, released);
    ProcessMove(left);
    ProcessDrag(left);

    const std::pair<int, InputButton> others[] = {{kMouseRightId, InputButton::Right},
                                                  {kMouseMiddleId, InputButton::Middle}};
    // One raycast serves all three buttons, since they share a position. These two skip
    // ProcessMove, so that the left pointer alone drives enter and exit.
    for (auto [id, button] : others) {
        PointerEventData& data = MouseButtonData(id, button, pressed, released, position, delta);
        data.pointerCurrentRaycast = hit;
        ProcessPress(data, pressed, released);
        ProcessDrag(data);
    }

    // Looked up again by id rather than through left, because handlers have run since, and a
    // missing entry is accepted. The limit is on the squared length: a wheel step of (0, 0.1)
    // gives 0.01 and passes, while a resting wheel gives 0.
    if (PointerEventData* l = GetLastPointerEventData(kMouseLeftId);
        l && l->scrollDelta.sqrMagnitude() > 1e-6f) {
        SceneObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(
            l->pointerCurrentRaycast.gameObject.TryGet());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, *l, &IScrollHandler::OnScroll);
    }
}

}  // namespace Orrin
