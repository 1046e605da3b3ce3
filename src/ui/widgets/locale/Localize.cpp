/*
 * Keeps a shared list of woken components and tells them when the `Locale` tables change. `Awake`
 * enters a component, `OnDestroy` removes it, and `OnLocaleChanged` walks the list in between.
 * Subclasses do their work in `OnLocalizeChanged`.
 */
#include "ui/widgets/locale/Localize.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "ui/widgets/locale/Locale.h"

#include <algorithm>
#include <vector>

namespace Dorva {

ORRIN_DEFINE_TYPE(Localize, "Dorva.Localize")

namespace {

struct LocalizeRegistry {
    bool s_Initialized = false;
    std::vector<Orrin::Ref<Localize>> s_Instances;
};

LocalizeRegistry& Registry() {
    return Orrin::Services::Get<LocalizeRegistry>();
}

}  // namespace

void Localize::Awake() {
    LocalizeRegistry& registry = Registry();
    // The static handler is subscribed once for the whole registry; one subscription per component
    // would make every change run the walk repeatedly.
    if (!registry.s_Initialized) {
        registry.s_Initialized = true;
        Locale::onInternalLocalized().Add(Orrin::Action(&Localize::OnLocaleChanged));
    }
    // Starts dirty so that the first enable applies the texts without any change having happened.
    m_IsDirty = true;
    registry.s_Instances.emplace_back(this);
    OnAwake();
}

void Localize::OnEnable() {
    m_IsActive = true;
    if (m_IsDirty) {
        m_IsDirty = false;
        OnLocalizeChanged();
    }
}

void Localize::OnDisable() {
    m_IsActive = false;
}

void Localize::OnDestroy() {
    auto& instances = Registry().s_Instances;
    // Handles whose object is already gone are dropped along with this one.
    std::erase_if(instances,
                  [this](const Orrin::Ref<Localize>& ref) { return !ref || ref.TryGet() == this; });
}

void Localize::OnLocaleChanged() {
    // A component may destroy others while it applies: walk a copy of checked handles.
    std::vector<Orrin::Ref<Localize>> instances = Registry().s_Instances;
    for (const Orrin::Ref<Localize>& ref : instances) {
        if (Localize* component = ref.TryGet()) {
            if (component->m_IsActive) {
                component->OnLocalizeChanged();
            } else {
                component->m_IsDirty = true;
            }
        }
    }
}

}  // namespace Dorva
