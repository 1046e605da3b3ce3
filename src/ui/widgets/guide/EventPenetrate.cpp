#include "ui/widgets/guide/EventPenetrate.h"

#include "host/object/Fields.h"
#include "ui/widgets/guide/PointerPassThrough.h"

ORRIN_DEFINE_TYPE(EventPenetrate, "EventPenetrate")

using Dorva::PointerPassThrough;
using Dorva::PointerStage;

void EventPenetrate::Describe(Orrin::Fields<EventPenetrate>&) {}

void EventPenetrate::OnPointerDown(Orrin::PointerEventData& eventData) {
    PointerPassThrough::Pass(sceneObject(), eventData, PointerStage::Down);
}

void EventPenetrate::OnPointerUp(Orrin::PointerEventData& eventData) {
    PointerPassThrough::Pass(sceneObject(), eventData, PointerStage::Up);
}

void EventPenetrate::OnPointerClick(Orrin::PointerEventData& eventData) {
    // A click that comes back while this overlay passes it is its own: it closes once.
    if (PointerPassThrough::IsPassing(sceneObject())) {
        return;
    }
    Orrin::Ref<EventPenetrate> self(this);
    PointerPassThrough::Pass(sceneObject(), eventData, PointerStage::Click);
    if (self) {
        SendCloseEvent();
    }
}

void EventPenetrate::SendCloseEvent() {
    OnClose.Raise();
}
