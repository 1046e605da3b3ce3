/*
 * Carries each pointer's state from frame to frame in a record found by id, and sends the handler
 * events that follow from it. A touch is first read into its record, which also sets what lies
 * under it; the press, move and drag steps then work from that record. Press stores the handlers
 * that drag and release use later, so the steps for one pointer must share one record. Handlers
 * run in the middle of these steps and receive the same record.
 */
#include "host/ui/PointerInputModule.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ExecuteEvents.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(PointerInputModule, "Orrin.EventSystems.PointerInputModule")

PointerEventData& PointerInputModule::GetPointerData(int id, bool& created) {
    auto it = m_pointerData.find(id);
    created = it == m_pointerData.end();
    if (created) {
        auto data = std::make_unique<PointerEventData>();
        data->pointerId = id;
        it = m_pointerData.emplace(id, std::move(data)).first;
    }
    return *it->second;
}

void PointerInputModule::RemovePointerData(int id) {
    auto it = m_pointerData.find(id);
    if (it != m_pointerData.end()) {
        // Moving the owning pointer keeps the record at its address, so references held by callers
        // stay valid until the removed list is cleared. The id is free at once, and a new touch
        // with it gets a fresh record.
        m_removed.push_back(std::move(it->second));
        m_pointerData.erase(it);
    }
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    auto it = m_pointerData.find(id);
    return it == m_pointerData.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter;
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    bool created = false;
    PointerEventData& data = GetPointerData(touch.fingerId, created);
    data.Reset();
    // A touch seen for the first time counts as a press even when its phase is already past
    // `Began`. If that phase is `Ended`, both flags are true and one call handles press and
    // release.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) {
        data.position = touch.position;
    }
    // Must run before the stored position is overwritten: from (100, 50) to (104, 53) the delta is
    // (4, 3). A press starts at zero, so a reused id does not jump from its old position.
    data.delta = pressed ? Vector2{0, 0} : touch.position - data.position;
    data.position = touch.position;
    data.button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        data.pointerCurrentRaycast.Clear();
    } else if (EventSystem* system = eventSystem()) {
        system->RaycastAll(data, m_raycastResults);
        const RaycastResult* first = FindFirstRaycast(m_raycastResults);
        // The hit is copied into the record before the shared result list is cleared.
        data.pointerCurrentRaycast = first ? *first : RaycastResult{};
        m_raycastResults.clear();
    }
    return data;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.TryGet());
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) {
        return true;
    }
    // Compares squares, which needs no root. With a threshold of 10, a move of (6, 8) gives 36 +
    // 64 = 100 and just starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* current, BaseEventData& data) {
    EventSystem* system = eventSystem();
    if (!system) {
        return;
    }
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    // Pressing something whose select handler is already selected keeps the selection. Anything
    // else, including a press with no select handler, clears it; selecting the new object is left
    // to others.
    if (selectable != system->currentSelectedGameObject()) {
        system->SetSelectedGameObject(nullptr, &data);
    }
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    SceneObject* current = data.pointerCurrentRaycast.gameObject.TryGet();
    double now = World::Current().times().unscaledTime;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(current, data);
        if (data.pointerEnter.TryGet() != current) {
            HandlePointerExitAndEnter(data, current);
            data.pointerEnter = Ref<SceneObject>(current);
        }
        SceneObject* pressHandler = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, data, &IPointerDownHandler::OnPointerDown);
        // An object that handles clicks but not pointer-down still becomes the pressed one, so
        // that the release can match it.
        if (!pressHandler) {
            pressHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        }
        // The time runs from the previous press, not from the first of the row. Presses on one
        // handler at 5.0, 5.2 and 5.4 s count 1, 2, 3; another at 5.8 s starts again at 1.
        if (pressHandler && pressHandler == data.lastPress.TryGet() && now - data.clickTime < 0.3) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = static_cast<float>(now);
        data.pointerPress = Ref<SceneObject>(pressHandler);
        data.rawPointerPress = Ref<SceneObject>(current);
        data.lastPress = Ref<SceneObject>(pressHandler);
        data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        // Tells the drag handler at press time, before any movement, that a drag may follow.
        if (data.pointerDrag) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                data.pointerDrag.TryGet(), data,
                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    // Not an `else`, since a short touch can go down and up in the same call.
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.TryGet(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // A click needs the same handler under the release as under the press, and no drag that
        // has cancelled it. A drop is sent only when there was no click, so a drag on the pressed
        // object itself that ends over it gives a click.
        if (data.pointerPress && data.pointerPress.TryGet() == clickHandler &&
            data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.TryGet(), data,
                                                         &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // End of drag is sent while `dragging` and `pointerDrag` are still set, so its handler and
        // the drop handler can read them; they are cleared only afterwards.
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.TryGet(), data,
                                                    &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        // The finger is gone: it leaves everything it was over.
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    // A pointer that holds still sends no drag events that frame, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag) {
        return;
    }
    EventSystem* system = eventSystem();
    float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 10.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.TryGet(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        // Set after the begin event, whose handler therefore still sees `dragging` as false. The
        // drag target is tested again below because that handler may have changed it.
        data.dragging = true;
    }
    if (data.dragging && data.pointerDrag) {
        // When the drag belongs to another object than the press, the pressed one gets its
        // pointer-up now. Clearing `pointerPress` keeps the release from clicking it.
        if (data.pointerPress.TryGet() != data.pointerDrag.TryGet()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.TryGet(), data,
                                                      &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.TryGet(), data,
                                             &IDragHandler::OnDrag);
    }
}

}  // namespace Orrin
