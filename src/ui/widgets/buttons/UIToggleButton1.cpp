/*
 * Does for two lists of objects what a single pair would need: Awake connects the toggle through
 * ListenToState, and Start applies the current isOn() so both lists match it from the beginning.
 */
#include "ui/widgets/buttons/UIToggleButton1.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/buttons/ToggleStates.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIToggleButton1, "Dorva.UIToggleButton1")

void UIToggleButton1::Describe(Orrin::Fields<UIToggleButton1>& fields) {
    fields.Add("m_OnState", &UIToggleButton1::m_OnState)
        .Add("m_OffState", &UIToggleButton1::m_OffState);
}

void UIToggleButton1::Awake() {
    Toggle::Awake();
    ListenToState(*this);
}

void UIToggleButton1::Start() {
    Toggle::Start();
    ChangeState(isOn());
}

void UIToggleButton1::ChangeState(bool on) {
    for (const auto& object : m_OnState) {
        ShowState(object, on);
    }
    // This group is handled last, so an object listed in both ends up in the state for `!on`.
    for (const auto& object : m_OffState) {
        ShowState(object, !on);
    }
}

}  // namespace Dorva
