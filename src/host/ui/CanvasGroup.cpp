/*
 * Holds a group's settings and spreads word of a change both ways: up to the nearest canvas, which
 * is marked to batch again, and down to the toolkit components, which are notified.
 * AllowsInteraction walks up from an object at each call, so no stored answer can go stale.
 */
#include "host/ui/CanvasGroup.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/render/Material.h"
#include "host/ui/Canvas.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(CanvasGroup, "Orrin.UI.CanvasGroup")

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_alpha)
        .Add("interactable", &CanvasGroup::m_interactable)
        .Add("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

void CanvasGroup::setAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha != m_alpha) {
        m_alpha = alpha;
        Changed();
    }
}

void CanvasGroup::setInteractable(bool interactable) {
    if (interactable != m_interactable) {
        m_interactable = interactable;
        Changed();
    }
}

void CanvasGroup::setBlocksRaycasts(bool blocks) {
    // Needs no Changed: IsRaycastLocationValid reads the flag at each call, so the next hit test
    // sees the new value.
    m_blocksRaycasts = blocks;
}

void CanvasGroup::setIgnoreParentGroups(bool ignore) {
    if (ignore != m_ignoreParentGroups) {
        m_ignoreParentGroups = ignore;
        Changed();
    }
}

void CanvasGroup::Changed() {
    if (auto* canvas =
            static_cast<Canvas*>(sceneObject().GetComponentInParent(Canvas::StaticType()))) {
        canvas->MarkDirty();
    }
    // Every toolkit component below hears it, so that controls can take their new state.
    std::vector<Component*> below;
    sceneObject().GetComponentsInChildren(UIBehaviour::StaticType(), false, below);
    // Held as references, since one component's handler may destroy another still in the list;
    // TryGet then gives null and it is passed over.
    std::vector<Ref<Component>> held(below.begin(), below.end());
    for (const Ref<Component>& c : held) {
        if (auto* behaviour = static_cast<UIBehaviour*>(c.TryGet())) {
            World::Current().Guard(behaviour, [&] { behaviour->OnCanvasGroupChanged(); });
        }
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (Component* c : t->sceneObject().components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c);
            if (!group || !group->isActiveAndEnabled()) {
                continue;
            }
            if (!group->interactable()) {
                return false;
            }
            // Tested after the group's own interactable, so a group that ignores its parents can
            // still refuse. With a non-interactable group on the root and an interactable,
            // ignoring one on a panel, a button in the panel gets true.
            if (group->ignoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace Orrin
