#pragma once
// Toggles that show one scene object while on and another while off (`UIToggleButton`), or one
// group of objects each (`UIToggleButton1`). Missing objects are skipped.
#include "host/ui/Toggle.h"

#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UIToggleButton : public Orrin::Toggle {
    ORRIN_OBJECT(UIToggleButton, Orrin::Toggle)
public:
    static void Describe(Orrin::Fields<UIToggleButton>& fields);

    Orrin::Ref<Orrin::SceneObject> m_OnState;
    Orrin::Ref<Orrin::SceneObject> m_OffState;

    void ChangeState(bool isOn);

protected:
    void Awake() override;
    void Start() override;
};

class UIToggleButton1 : public Orrin::Toggle {
    ORRIN_OBJECT(UIToggleButton1, Orrin::Toggle)
public:
    static void Describe(Orrin::Fields<UIToggleButton1>& fields);

    std::vector<Orrin::Ref<Orrin::SceneObject>> m_OnState;
    std::vector<Orrin::Ref<Orrin::SceneObject>> m_OffState;

    void ChangeState(bool isOn);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Dorva
