/*
 * Switches toggles on and off and keeps the toggles of a group exclusive. Clicks, submits and
 * setters end in `Toggle::Set`, which changes the state, lets an active group turn the others off
 * or refuse the change, fades the check and then raises the event. The group holds plain pointers
 * to its registered toggles, so a toggle unregisters when it is disabled or destroyed, and a dying
 * group clears the toggles' reference to it. The group writes `m_isOn` of the other toggles
 * directly, which bypasses `Set` and its refusal.
 */
#include "host/ui/Toggle.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Graphic.h"
#include "host/ui/ToggleGroup.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Toggle, "Orrin.UI.Toggle")
ORRIN_DEFINE_TYPE(ToggleGroup, "Orrin.UI.ToggleGroup")

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Add("isOn", &Toggle::m_isOn)
        .Add("group", &Toggle::m_group)
        .Add("graphic", &Toggle::m_graphic)
        .Add("toggleTransition", &Toggle::m_transition);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

Toggle::~Toggle() {
    if (ToggleGroup* g = m_group.TryGet()) {
        g->UnregisterToggle(*this);
    }
}

Graphic* Toggle::graphic() const {
    return m_graphic.TryGet();
}

void Toggle::setGraphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    // The new graphic takes on the current state at once, without a fade.
    ShowCheck(true);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.TryGet()) {
        old->UnregisterToggle(*this);
    }
    m_group = Ref<ToggleGroup>(group);
    // A disabled toggle only remembers its group; `OnEnable` registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.TryGet()) {
        g->RegisterToggle(*this);
        if (m_isOn && g->isActiveAndEnabled()) {
            // Being enabled while on still turns the others off, but without raising their events.
            g->NotifyToggleOn(*this, false);
        }
    }
    ShowCheck(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.TryGet()) {
        g->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) {
        return;
    }
    // The state is written before the group is asked, so `AnyTogglesOn` no longer counts this
    // toggle when it is being switched off.
    m_isOn = on;
    ToggleGroup* g = m_group.TryGet();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the only toggle that is on, in a group that disallows it, puts `m_isOn`
        // back to true. When a toggle is switched on, the others go off, and raise their events,
        // before this one raises its own.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_isOn = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck(m_transition == ToggleTransition::None);
    // Raised only if the requested state held: after a refused switch-off, `on` is false and
    // `m_isOn` true, so listeners hear nothing.
    if (notify && (m_isOn == on)) {
        m_onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* check = m_graphic.TryGet()) {
        // Only the alpha changes, to 1 or 0; the graphic itself stays enabled.
        check->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) {
        setIsOn(!m_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        Flip();
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : m_toggles) {
        t->m_group = nullptr;
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Both `setGroup` and `OnEnable` may register the same toggle, so duplicates are dropped.
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) {
        m_toggles.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(m_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Works on a copy of references, because a listener may unregister or destroy toggles during
    // the loop; those destroyed give null and are skipped.
    std::vector<Ref<Toggle>> others(m_toggles.begin(), m_toggles.end());
    for (const Ref<Toggle>& ref : others) {
        Toggle* t = ref.TryGet();
        if (t && t != &toggle && t->isOn()) {
            // Off without the group's veto: another one is on now.
            t->m_isOn = false;
            t->ShowCheck(t->toggleTransition() == Toggle::ToggleTransition::None);
            if (sendCallback) {
                t->m_onValueChanged.Invoke(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : m_toggles) {
        if (t->isOn()) {
            on.push_back(t);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : m_toggles) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = m_allowSwitchOff;
    // Lifted for the loop, since `Set` would otherwise turn the last toggle back on; the setting
    // is restored afterwards.
    m_allowSwitchOff = true;
    std::vector<Ref<Toggle>> all(m_toggles.begin(), m_toggles.end());
    for (const Ref<Toggle>& ref : all) {
        if (Toggle* t = ref.TryGet()) {
            sendCallback ? t->setIsOn(false) : t->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        m_toggles.front()->setIsOn(true);
        NotifyToggleOn(*m_toggles.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    // Several may be on, for example from loaded data. The one registered first stays on and the
    // others go off with their events.
    if (on.size() > 1) {
        NotifyToggleOn(*on.front());
    }
}

}  // namespace Orrin
