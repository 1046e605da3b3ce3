/*
 * Keeps a UI state in step with a toggle. The constructor listens for value changes and `Start`
 * applies the initial value; both paths end in `ChangeState`, which picks the state name.
 */
#include "ui/views/UITabButton.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "ui/views/UIState.h"

ORRIN_DEFINE_TYPE(Dorva::UITabButton, "Dorva.UITabButton")

namespace Dorva {

void UITabButton::Describe(Orrin::Fields<UITabButton>& fields) {
    fields.Add("m_State", &UITabButton::m_State)
        .Add("m_OnStateName", &UITabButton::m_OnStateName)
        .Add("m_OffStateName", &UITabButton::m_OffStateName);
}

UITabButton::UITabButton() {
    // The listener captures a handle rather than `this`, so a call that arrives after the button
    // is destroyed does nothing.
    Orrin::Ref<UITabButton> self(this);
    onValueChanged().AddListener(Orrin::EventListener<bool>([self](bool isOn) {
        if (UITabButton* live = self.TryGet()) {
            live->ChangeState(isOn);
        }
    }));
}

UITabButton::~UITabButton() = default;

void UITabButton::Start() {
    Toggle::Start();
    // Applies the present value directly, so the state matches the toggle even if no change event
    // has been raised yet.
    ChangeState(isOn());
}

void UITabButton::ChangeState(bool isOn) {
    if (UIState* state = m_State.TryGet()) {
        state->SetState(isOn ? m_OnStateName : m_OffStateName);
    }
}

}  // namespace Dorva
