/*
 * Gives input modules their source of input and keeps the hover state of a pointer up to date.
 * `input()` settles on an override or a plain `BaseInput`, while `HandlePointerExitAndEnter`
 * compares the pointer's old and new target and sends only the exits and enters that the move
 * calls for. It relies on `pointerEnter` and `hovered` in the event data, which carry the hover
 * state from one call to the next.
 */
#include "host/ui/BaseInputModule.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/BaseInput.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ExecuteEvents.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(BaseInputModule, "Orrin.EventSystems.BaseInputModule")

EventSystem* BaseInputModule::eventSystem() const {
    return sceneObject().GetComponent<EventSystem>();
}

BaseInput& BaseInputModule::input() {
    if (BaseInput* chosen = m_inputOverride.TryGet()) {
        return *chosen;
    }
    if (!m_defaultInput) {
        // One the game added itself counts, unless it is a subclass meant as an override.
        for (Component* found : sceneObject().components()) {
            if (&found->type() == &BaseInput::StaticType()) {
                // The cast is sound because the type was just matched exactly.
                m_defaultInput = Ref<BaseInput>(static_cast<BaseInput*>(found));
                break;
            }
        }
        if (!m_defaultInput) {
            m_defaultInput = Ref<BaseInput>(&sceneObject().AddComponent<BaseInput>());
        }
    }
    return *m_defaultInput;
}

const RaycastResult* BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results) {
        if (r.gameObject) {
            return &r;
        }
    }
    return nullptr;
}

namespace {

SceneObject* ParentOf(SceneObject* o) {
    Transform* parent = o ? o->transform().parent() : nullptr;
    return parent ? &parent->sceneObject() : nullptr;
}

// An object counts as containing itself, so moving from a parent to its child makes the parent the
// common object.
bool Contains(SceneObject* ancestor, SceneObject* o) {
    for (; o; o = ParentOf(o)) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                SceneObject* newEnterTarget) {
    SceneObject* old = data.pointerEnter.TryGet();
    if (!newEnterTarget || !old) {
        // Iterates over a copy, as an exit handler could change `data.hovered` and invalidate the
        // loop. With a new target but no old one, for instance because it was destroyed,
        // everything still listed is exited here and the new chain is then entered up to its root.
        std::vector<Ref<SceneObject>> hovered = data.hovered;
        for (const Ref<SceneObject>& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.TryGet(), data,
                                                        &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (old == newEnterTarget && newEnterTarget) {
        return;
    }
    // The nearest object above both stays entered.
    SceneObject* common = nullptr;
    // Walks up from the new target, so the first match is the nearest. Moving from button A to
    // button B under one panel finds the panel: A gets an exit, B an enter, and the panel neither.
    // Without a shared ancestor `common` stays null and both walks run to the root.
    for (SceneObject* o = newEnterTarget; o; o = ParentOf(o)) {
        if (old && Contains(o, old)) {
            common = o;
            break;
        }
    }
    if (old) {
        for (SceneObject* o = old; o && o != common; o = ParentOf(o)) {
            ExecuteEvents::Execute<IPointerExitHandler>(o, data,
                                                        &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.TryGet() == o; });
        }
    }
    // Set between the two walks: exit handlers still see the old target in `pointerEnter`, enter
    // handlers the new one.
    data.pointerEnter = Ref<SceneObject>(newEnterTarget);
    for (SceneObject* o = newEnterTarget; o && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data,
                                                     &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(o);
    }
}

}  // namespace Orrin
