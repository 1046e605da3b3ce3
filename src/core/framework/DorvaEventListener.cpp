/*
 * Turns the UI callbacks of one object into events that other code can subscribe to. Get finds or
 * adds the listener, and the handlers then raise the matching events with the scene object, apart
 * from the quit event, which carries nothing. Opposite callbacks share an event and differ by a
 * flag: true for press and select, false for release and deselect. The drag flag is the only state
 * that one callback leaves for another.
 */
#include "core/framework/DorvaEventListener.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/EventSystem.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(DorvaEventListener, "Dorva.DorvaEventListener")

DorvaEventListener& DorvaEventListener::Get(Orrin::SceneObject& go) {
    if (auto* listener = go.GetComponent<DorvaEventListener>()) {
        return *listener;
    }
    return go.AddComponent<DorvaEventListener>();
}

void DorvaEventListener::OnBeginDrag(Orrin::PointerEventData&) {
    m_Dragging = true;
    onBeginDrag.Raise(sceneObject());
}

void DorvaEventListener::OnEndDrag(Orrin::PointerEventData&) {
    m_Dragging = false;
    onEndDrag.Raise(sceneObject());
}

void DorvaEventListener::OnPointerClick(Orrin::PointerEventData& eventData) {
    // A click that arrives before the drag has ended is kept from onClick, but onClickBaseEvent
    // still gets it.
    if (!m_Dragging) {
        onClick.Raise(sceneObject());
    }
    onClickBaseEvent.Raise(sceneObject(), eventData);
}

void DorvaEventListener::OnPointerDown(Orrin::PointerEventData&) {
    onPress.Raise(sceneObject(), true);
}

void DorvaEventListener::OnPointerUp(Orrin::PointerEventData&) {
    onPress.Raise(sceneObject(), false);
}

void DorvaEventListener::OnSelect(Orrin::BaseEventData&) {
    onSelect.Raise(sceneObject(), true);
}

void DorvaEventListener::OnDeselect(Orrin::BaseEventData&) {
    onSelect.Raise(sceneObject(), false);
}

void DorvaEventListener::OnDrag(Orrin::PointerEventData& eventData) {
    // onDrag subscribers get just the movement, and are called before those of onOriginalDrag, who
    // get the whole event data.
    onDrag.Raise(sceneObject(), eventData.delta);
    onOriginalDrag.Raise(sceneObject(), eventData);
}

void DorvaEventListener::OnDrop(Orrin::PointerEventData&) {
    Orrin::EventSystem* system = Orrin::EventSystem::current();
    // Handlers get the event system's current selection, not an object from the drop's own data,
    // and must accept null.
    onDrop.Raise(sceneObject(), system ? system->currentSelectedGameObject() : nullptr);
}

void DorvaEventListener::OnPointerEnter(Orrin::PointerEventData&) {
    onDragOver.Raise(sceneObject());
}

void DorvaEventListener::OnPointerExit(Orrin::PointerEventData&) {
    onDragOut.Raise(sceneObject());
}

void DorvaEventListener::OnScroll(Orrin::PointerEventData& eventData) {
    // Horizontal scrolling is dropped; a purely sideways scroll still raises the event, with 0.
    onScroll.Raise(sceneObject(), eventData.scrollDelta.y);
}

void DorvaEventListener::OnApplicationQuit() {
    onAppQuit.Raise();
}

}  // namespace Dorva
