#include "ui/widgets/buttons/UIToggleButton.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIToggleButton, "Dorva.UIToggleButton")
ORRIN_DEFINE_TYPE(UIToggleButton1, "Dorva.UIToggleButton1")

namespace {

void Show(const Orrin::Ref<Orrin::SceneObject>& object, bool active) {
    if (Orrin::SceneObject* live = object.TryGet()) {
        live->SetActive(active);
    }
}

template <class T>
void Listen(T& toggle) {
    Orrin::Ref<T> self(&toggle);
    toggle.onValueChanged().AddListener(Orrin::EventListener<bool>([self](bool isOn) {
        if (T* live = self.TryGet()) {
            live->ChangeState(isOn);
        }
    }));
}

}  // namespace

void UIToggleButton::Describe(Orrin::Fields<UIToggleButton>& fields) {
    fields.Add("m_OnState", &UIToggleButton::m_OnState)
        .Add("m_OffState", &UIToggleButton::m_OffState);
}

void UIToggleButton::Awake() {
    Toggle::Awake();
    Listen(*this);
}

void UIToggleButton::Start() {
    Toggle::Start();
    ChangeState(isOn());
}

void UIToggleButton::ChangeState(bool on) {
    Show(m_OnState, on);
    Show(m_OffState, !on);
}

void UIToggleButton1::Describe(Orrin::Fields<UIToggleButton1>& fields) {
    fields.Add("m_OnState", &UIToggleButton1::m_OnState)
        .Add("m_OffState", &UIToggleButton1::m_OffState);
}

void UIToggleButton1::Awake() {
    Toggle::Awake();
    Listen(*this);
}

void UIToggleButton1::Start() {
    Toggle::Start();
    ChangeState(isOn());
}

void UIToggleButton1::ChangeState(bool on) {
    for (const auto& object : m_OnState) {
        Show(object, on);
    }
    for (const auto& object : m_OffState) {
        Show(object, !on);
    }
}

}  // namespace Dorva
