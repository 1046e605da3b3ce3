#pragma once
// A toggle that shows one scene object while on and another while off. A missing object is
// skipped.
#include "host/ui/Toggle.h"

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

}  // namespace Dorva
