/*
 * Passes drag and press events on to the delegates set through SetAction and SetPointerAction.
 * Awake looks up the object's rectangle once, and the three drag handlers share Drag, which adds
 * that rectangle to the event. ScreenPointToWorldPoint uses none of this state, so a callback can
 * call it with the rectangle and event it was given.
 */
#include "ui/widgets/buttons/UIDrag.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Camera.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransformUtility.h"

ORRIN_DEFINE_TYPE(UIDrag, "UIDrag")

void UIDrag::Awake() {
    // Stays null when the object's transform is not a RectTransform; drag callbacks then get a
    // null rectangle.
    rec = dynamic_cast<Orrin::RectTransform*>(&transform());
}

// Replaces all three delegates together, so a caller that wants to keep one has to pass it again.
void UIDrag::SetAction(DragDelegate begin, DragDelegate drag, DragDelegate end) {
    BeginDragAction = std::move(begin);
    DragAction = std::move(drag);
    EndDragAction = std::move(end);
}

void UIDrag::SetPointerAction(PointerDelegate down, PointerDelegate up) {
    PointerDownAction = std::move(down);
    PointerUpAction = std::move(up);
}

void UIDrag::Drag(const DragDelegate& action, Orrin::PointerEventData& eventData) {
    // The copy keeps the running delegate alive if it calls SetAction and so replaces the member
    // that `action` refers to.
    DragDelegate callback = action;
    callback(eventData, rec.TryGet());
}

void UIDrag::OnBeginDrag(Orrin::PointerEventData& eventData) {
    Drag(BeginDragAction, eventData);
}

void UIDrag::OnDrag(Orrin::PointerEventData& eventData) {
    Drag(DragAction, eventData);
}

void UIDrag::OnEndDrag(Orrin::PointerEventData& eventData) {
    Drag(EndDragAction, eventData);
}

void UIDrag::OnPointerDown(Orrin::PointerEventData& eventData) {
    // Copied for the same reason as in Drag: the callback may call SetPointerAction.
    PointerDelegate callback = PointerDownAction;
    callback(eventData);
}

void UIDrag::OnPointerUp(Orrin::PointerEventData& eventData) {
    PointerDelegate callback = PointerUpAction;
    callback(eventData);
}

Orrin::Vector3 UIDrag::ScreenPointToWorldPoint(Orrin::RectTransform* target, Orrin::Vector2 point,
                                               Orrin::PointerEventData* eventData) {
    if (target == nullptr) {
        Orrin::ThrowArgumentNull("rec");
    }
    const Orrin::Camera* camera = eventData != nullptr ? eventData->pressEventCamera() : nullptr;
    Orrin::Vector3 world{0, 0, 0};
    if (!Orrin::RectTransformUtility::ScreenPointToWorldPointInRectangle(*target, point, camera,
                                                                         world)) {
        // A miss looks the same to the caller as a hit at the world origin.
        return {0, 0, 0};
    }
    return world;
}
