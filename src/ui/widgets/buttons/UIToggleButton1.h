#pragma once
// A toggle that shows one group of scene objects while on and another while off. Missing
// objects are skipped.
#include "host/ui/Toggle.h"

#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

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
