/*
 * Sends a pointer event from an overlay to the first acceptable object under it, and records the
 * sender while the handlers run. That record is a stack shared through a service: `Pass` pushes to
 * it and `IsPassing` reads it, which stops two overlays from handing one event back and forth.
 */
#include "ui/widgets/guide/PointerPassThrough.h"

#include "base/Handle.h"
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ExecuteEvents.h"
#include "host/ui/PointerEventData.h"

#include <algorithm>
#include <vector>

namespace Dorva {

namespace {

struct Passing {
    std::vector<Orrin::Ref<Orrin::SceneObject>> objects;
};

// An entry whose object is gone yields null and so matches nothing, as the callers look up live
// objects.
bool Listed(const Passing& passing, const Orrin::SceneObject* object) {
    return std::any_of(
        passing.objects.begin(), passing.objects.end(),
        [object](const Orrin::Ref<Orrin::SceneObject>& r) { return r.TryGet() == object; });
}

void Send(Orrin::SceneObject* target, Orrin::PointerEventData& data, PointerStage stage) {
    using Orrin::ExecuteEvents;
    switch (stage) {
        case PointerStage::Down:
            ExecuteEvents::ExecuteHierarchy<Orrin::IPointerDownHandler>(
                target, data, &Orrin::IPointerDownHandler::OnPointerDown);
            break;
        case PointerStage::Up:
            ExecuteEvents::ExecuteHierarchy<Orrin::IPointerUpHandler>(
                target, data, &Orrin::IPointerUpHandler::OnPointerUp);
            break;
        case PointerStage::Click:
            ExecuteEvents::ExecuteHierarchy<Orrin::IPointerClickHandler>(
                target, data, &Orrin::IPointerClickHandler::OnPointerClick);
            break;
    }
}

}  // namespace

bool PointerPassThrough::IsPassing(const Orrin::SceneObject& object) {
    return Listed(Orrin::Services::Get<Passing>(), &object);
}

bool PointerPassThrough::Pass(Orrin::SceneObject& self, Orrin::PointerEventData& eventData,
                              PointerStage stage, const Accept& accept) {
    auto& passing = Orrin::Services::Get<Passing>();
    if (Listed(passing, &self)) {
        return false;
    }
    Orrin::EventSystem* system = Orrin::EventSystem::current();
    if (system == nullptr) {
        return false;
    }
    std::vector<Orrin::RaycastResult> hits;
    system->RaycastAll(eventData, hits);
    // The event may have hit a child of the overlay, so that object is excluded as well as `self`.
    const Orrin::SceneObject* own = eventData.pointerCurrentRaycast.gameObject.TryGet();
    for (const Orrin::RaycastResult& hit : hits) {
        Orrin::SceneObject* object = hit.gameObject.TryGet();
        if (object == nullptr || object == own || object == &self || Listed(passing, object) ||
            (accept && !accept(*object))) {
            continue;
        }
        // Pushed only once a target is found, so the early returns leave the stack alone. The
        // guard below pops it even when a handler throws; nested passes pop theirs first, so the
        // last entry is this one again.
        passing.objects.emplace_back(&self);
        struct Done {
            Passing& passing;
            ~Done() { passing.objects.pop_back(); }
        } done{passing};
        Send(object, eventData, stage);
        // True means that a target was chosen, even if no handler among its parents took the
        // event.
        return true;
    }
    return false;
}

}  // namespace Dorva
