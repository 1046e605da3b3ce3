#pragma once
// A toggle that switches a UI state between its on-state name and its off-state name.
#include "host/ui/Toggle.h"

#include <string>

class UIState;

namespace Dorva {

class UITabButton final : public Orrin::Toggle {
    ORRIN_OBJECT(UITabButton, Orrin::Toggle)
public:
    static void Describe(Orrin::Fields<UITabButton>& fields);
    UITabButton();
    ~UITabButton() override;

    Orrin::Ref<UIState> m_State;
    std::string m_OnStateName;
    std::string m_OffStateName;

    /// Nothing without a state; otherwise the state named for `isOn`.
    void ChangeState(bool isOn);

protected:
    void Start() override;
};

}  // namespace Dorva
