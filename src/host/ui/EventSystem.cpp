/*
 * Drives pointer input and object selection from whichever event system was enabled last. Enabled
 * systems sit in one shared list whose last entry is the current one; a single pointer-phase
 * callback, installed by the first enable, looks that entry up each frame and ticks it. A tick
 * picks an input module from the components on the same object and runs it. Selection changes go
 * out through ExecuteEvents, while RaycastAll gathers the hits of the enabled raycasters and sorts
 * them front first.
 */
#include "host/ui/EventSystem.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/ui/BaseInputModule.h"
#include "host/ui/BaseRaycaster.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ExecuteEvents.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(EventSystem, "Orrin.EventSystems.EventSystem")

namespace {

// Holds raw pointers, so a system must leave the list before its memory goes; both OnDisable and
// the destructor take it out.
struct EventSystemState {
    std::vector<EventSystem*> systems;
    bool installed = false;
};

EventSystemState& State() {
    return Services::Get<EventSystemState>();
}

}  // namespace

// Null when the raycaster behind the current hit is gone or was never set.
Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* module = pointerCurrentRaycast.module.TryGet();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* module = pointerPressRaycast.module.TryGet();
    return module ? module->eventCamera() : nullptr;
}

EventSystem::~EventSystem() {
    std::erase(State().systems, this);
}

EventSystem* EventSystem::current() {
    auto& systems = State().systems;
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    auto& state = State();
    // Erasing first keeps each system in the list once and moves a re-enabled one to the end: with
    // [A, B], enabling A again gives [B, A], and A becomes current.
    std::erase(state.systems, this);
    state.systems.push_back(this);
    if (!state.installed) {
        state.installed = true;
        // The callback captures no system and asks for the current one each frame, so it outlives
        // the system that installed it and does nothing while the list is empty.
        World::Current().Install(Phase::Pointer, 0, [] {
            if (EventSystem* system = current()) {
                World::Current().Guard(system, [&] { system->Tick(); });
            }
        });
    }
}

void EventSystem::OnDisable() {
    std::erase(State().systems, this);
}

// Picks the first module in component order that is enabled, supported and willing to activate.
// Nothing is cached, so a change in any of these conditions shows at the next call.
BaseInputModule* EventSystem::currentInputModule() const {
    for (Component* c : sceneObject().components()) {
        if (auto* module = dynamic_cast<BaseInputModule*>(c);
            module && module->isActiveAndEnabled() && module->IsModuleSupported() &&
            module->ShouldActivateModule()) {
            return module;
        }
    }
    return nullptr;
}

void EventSystem::Tick() {
    if (BaseInputModule* module = currentInputModule()) {
        module->UpdateModule();
        module->Process();
    }
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData) {
    if (m_selecting) {
        Log::Error("Attempting to select " +
                   (selected ? selected->name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    // Covers null as well: clearing an empty selection sends no events.
    if (selected == m_selected.TryGet()) {
        return;
    }
    BaseEventData fallback;
    BaseEventData& data = eventData ? *eventData : fallback;
    m_selecting = true;
    // The old object is still the selected one while its OnDeselect runs, and the new one is
    // already in place when OnSelect runs. Either object may be null, in which case Execute sends
    // nothing.
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.TryGet(), data,
                                             &IDeselectHandler::OnDeselect);
    m_selected = Ref<SceneObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    m_selecting = false;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<BaseRaycaster*> raycasters = BaseRaycaster::all();
    for (BaseRaycaster* r : raycasters) {
        if (r->isActiveAndEnabled()) {
            r->Raycast(eventData, results);
        }
    }
    std::stable_sort(
        results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
            // Camera and raycaster priorities are compared only between hits of different
            // raycasters. With cameras at depths 1 and 0, the hit from depth 1 comes first,
            // however far away it is.
            if (!(a.module == b.module)) {
                Camera* ca = a.module->eventCamera();
                Camera* cb = b.module->eventCamera();
                if (ca && cb && ca != cb && ca->depth() != cb->depth()) {
                    return ca->depth() > cb->depth();
                }
                if (a.module->sortOrderPriority() != b.module->sortOrderPriority()) {
                    return a.module->sortOrderPriority() > b.module->sortOrderPriority();
                }
                if (a.module->renderOrderPriority() != b.module->renderOrderPriority()) {
                    return a.module->renderOrderPriority() > b.module->renderOrderPriority();
                }
            }
            if (a.sortingLayer != b.sortingLayer) {
                return a.sortingLayer > b.sortingLayer;
            }
            if (a.sortingOrder != b.sortingOrder) {
                return a.sortingOrder > b.sortingOrder;
            }
            // Depth counts only within one raycaster; hits from different ones go on to distance,
            // where the nearer wins.
            if (a.depth != b.depth && a.module == b.module) {
                return a.depth > b.depth;
            }
            if (a.distance != b.distance) {
                return a.distance < b.distance;
            }
            return a.index < b.index;
        });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

}  // namespace Orrin
