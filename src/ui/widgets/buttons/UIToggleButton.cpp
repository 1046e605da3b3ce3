/*
 * Keeps two scene objects in opposite states. Awake connects the toggle through ListenToState, and
 * Start applies the current isOn() once, so the objects match the toggle before its first change.
 * Both base methods run first.
 */
#include "ui/widgets/buttons/UIToggleButton.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/buttons/ToggleStates.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIToggleButton, "Dorva.UIToggleButton")

void UIToggleButton::Describe(Orrin::Fields<UIToggleButton>& fields) {
    fields.Add("m_OnState", &UIToggleButton::m_OnState)
        .Add("m_OffState", &UIToggleButton::m_OffState);
}

void UIToggleButton::Awake() {
    Toggle::Awake();
    ListenToState(*this);
}

void UIToggleButton::Start() {
    Toggle::Start();
    ChangeState(isOn());
}

void UIToggleButton::ChangeState(bool on) {
    ShowState(m_OnState, on);
    ShowState(m_OffState, !on);
}

}  // namespace Dorva
