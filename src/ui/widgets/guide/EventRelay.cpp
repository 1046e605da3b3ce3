#include "ui/widgets/guide/EventRelay.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/guide/PointerPassThrough.h"

ORRIN_DEFINE_TYPE(EventRelay, "EventRelay")

using Dorva::PointerPassThrough;
using Dorva::PointerStage;

void EventRelay::Describe(Orrin::Fields<EventRelay>& fields) {
    fields.Add("guideMask", &EventRelay::guideMask);
}

void EventRelay::Pass(Orrin::PointerEventData& eventData, PointerStage stage) {
    const GuideMask* mask = guideMask.TryGet();
    const Orrin::SceneObject* maskObject = mask != nullptr ? &mask->sceneObject() : nullptr;
    PointerPassThrough::Pass(sceneObject(), eventData, stage,
                             [maskObject](Orrin::SceneObject& hit) {
                                 return &hit != maskObject && hit.CompareTag("Guide");
                             });
}

void EventRelay::OnPointerDown(Orrin::PointerEventData& eventData) {
    Pass(eventData, PointerStage::Down);
}

void EventRelay::OnPointerUp(Orrin::PointerEventData& eventData) {
    Pass(eventData, PointerStage::Up);
}

void EventRelay::OnPointerClick(Orrin::PointerEventData& eventData) {
    if (PointerPassThrough::IsPassing(sceneObject())) {
        return;
    }
    // The control's handler may destroy this click area at once (the tutorial's interface torn
    // down); the mask, if it lives on, still hears that its step was done.
    Orrin::Ref<GuideMask> mask = guideMask;
    Pass(eventData, PointerStage::Click);
    if (GuideMask* alive = mask.TryGet()) {
        alive->TargetClicked(true);
    }
}
