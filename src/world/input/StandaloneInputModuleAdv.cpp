/*
 * Turns the platform's touches into UI pointer events, with one record for each finger.
 * ProcessTouchEvents walks the touches and passes each direct one to ProcessPress, then to the
 * move and drag steps unless the finger has lifted. The press step stores the press and drag
 * targets in the record, and the drag step and the later release read them back, so the press has
 * to come first. Both steps collect the handlers' answers in a local flag before they mark the
 * record.
 */
#include "world/input/StandaloneInputModuleAdv.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/platform/Input.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ExecuteEvents.h"

namespace Dorva {

using Orrin::ExecuteEvents;
using Orrin::PointerEventData;
using Orrin::SceneObject;

ORRIN_DEFINE_TYPE(StandaloneInputModuleAdv, "StandaloneInputModuleAdv")

namespace {
/// Whether leaving `object` would reach an exit handler, here or further up.
bool HasExitHandler(SceneObject* object) {
    return ExecuteEvents::GetEventHandler<Orrin::IPointerExitHandler>(object) != nullptr;
}
}  // namespace

bool StandaloneInputModuleAdv::ProcessTouchEvents() {
    // The pointers go before their owners: clearing m_lifted destroys last frame's lifted records,
    // which the cache may still point to.
    touchDataCache.clear();
    m_lifted.clear();
    // A copy: handlers may feed input, which must not move the list under this walk.
    std::vector<Orrin::Touch> touches = Orrin::Input::touches();
    for (const Orrin::Touch& touch : touches) {
        if (touch.type == Orrin::TouchType::Indirect) {
            continue;
        }
        bool pressed = false;
        bool released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        data.currentInputModule = this;
        touchDataCache.push_back(&data);
        ProcessPress(data, pressed, released);
        if (released) {
            // The stock table forgets the finger; the cache keeps its record for this frame.
            if (auto it = m_pointerData.find(touch.fingerId); it != m_pointerData.end()) {
                // Moving the owning pointer leaves the record at its address, so the entry already
                // in touchDataCache stays valid after the erase.
                m_lifted.push_back(std::move(it->second));
                m_pointerData.erase(it);
            }
        } else {
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
    // Counts indirect touches as well, though the loop passes over them.
    return !touches.empty();
}

void StandaloneInputModuleAdv::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    SceneObject* current = data.pointerCurrentRaycast.gameObject.TryGet();
    double now = Orrin::World::Current().times().unscaledTime;
    bool used = false;
    // A touch that begins and ends within one frame runs both this block and the release block
    // below.
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        // Set before OnInitializePotentialDrag runs, so a handler that changes it there has the
        // last word for this press.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(current, data);
        if (data.pointerEnter.TryGet() != current) {
            HandlePointerExitAndEnter(data, current);
            data.pointerEnter = Orrin::Ref<SceneObject>(current);
        }
        SceneObject* pressHandler = ExecuteEvents::ExecuteHierarchy<Orrin::IPointerDownHandler>(
            current, data, &Orrin::IPointerDownHandler::OnPointerDown);
        used |= pressHandler != nullptr;
        // With no pointer-down handler in the hierarchy, the click handler stands in as the
        // pressed object, so the release can still match it and click. This fallback alone does
        // not count as used.
        if (!pressHandler) {
            pressHandler = ExecuteEvents::GetEventHandler<Orrin::IPointerClickHandler>(current);
        }
        // The count goes on only if this record's last press took the same handler less than 0.3 s
        // earlier. A press without a handler starts at 1.
        if (pressHandler && pressHandler == data.lastPress.TryGet() && now - data.clickTime < 0.3) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = static_cast<float>(now);
        data.pointerPress = Orrin::Ref<SceneObject>(pressHandler);
        data.rawPointerPress = Orrin::Ref<SceneObject>(current);
        data.lastPress = Orrin::Ref<SceneObject>(pressHandler);
        data.pointerDrag =
            Orrin::Ref<SceneObject>(ExecuteEvents::GetEventHandler<Orrin::IDragHandler>(current));
        if (data.pointerDrag) {
            ExecuteEvents::Execute<Orrin::IInitializePotentialDragHandler>(
                data.pointerDrag.TryGet(), data,
                &Orrin::IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        used |= ExecuteEvents::Execute<Orrin::IPointerUpHandler>(
            data.pointerPress.TryGet(), data, &Orrin::IPointerUpHandler::OnPointerUp);
        // Looked up again under the finger's present position: a press on one button that ends
        // over another finds a different handler and does not click.
        SceneObject* clickHandler =
            ExecuteEvents::GetEventHandler<Orrin::IPointerClickHandler>(current);
        if (data.pointerPress && data.pointerPress.TryGet() == clickHandler &&
            data.eligibleForClick) {
            used |= ExecuteEvents::Execute<Orrin::IPointerClickHandler>(
                data.pointerPress.TryGet(), data, &Orrin::IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            // A drop alone does not make the touch the UI's.
            ExecuteEvents::ExecuteHierarchy<Orrin::IDropHandler>(current, data,
                                                                 &Orrin::IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The end-drag call needs both the flag and the target, so they are cleared only after it.
        if (data.pointerDrag && data.dragging) {
            used |= ExecuteEvents::Execute<Orrin::IEndDragHandler>(
                data.pointerDrag.TryGet(), data, &Orrin::IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        // Asked before the exit call below, while pointerEnter still names the object being left.
        used |= HasExitHandler(data.pointerEnter.TryGet());
        HandlePointerExitAndEnter(data, nullptr);
    }
    if (used) {
        data.Use();
    }
}

void StandaloneInputModuleAdv::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) {
        return;
    }
    bool used = false;
    Orrin::EventSystem* system = eventSystem();
    // Without an event system the threshold falls back to 10 pixels.
    float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 10.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        used |= ExecuteEvents::Execute<Orrin::IBeginDragHandler>(
            data.pointerDrag.TryGet(), data, &Orrin::IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // The target is tested again because the begin-drag handler has just had the record and may
    // have cleared it.
    if (data.dragging && data.pointerDrag) {
        // When the drag belongs to another object than the press, such as a list scrolled from one
        // of its buttons, the press ends here with a pointer-up. Clearing eligibleForClick keeps
        // the later release from clicking the button.
        if (data.pointerPress.TryGet() != data.pointerDrag.TryGet()) {
            used |= ExecuteEvents::Execute<Orrin::IPointerUpHandler>(
                data.pointerPress.TryGet(), data, &Orrin::IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        used |= ExecuteEvents::Execute<Orrin::IDragHandler>(data.pointerDrag.TryGet(), data,
                                                            &Orrin::IDragHandler::OnDrag);
    }
    if (used) {
        data.Use();
    }
}

}  // namespace Dorva
