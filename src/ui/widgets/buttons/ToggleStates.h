#pragma once
// What the state toggles share: showing a state object, and following the toggle's value.
#include "base/EngineEvent.h"
#include "host/object/SceneObject.h"

namespace Dorva {

inline void ShowState(const Orrin::Ref<Orrin::SceneObject>& object, bool active) {
    if (Orrin::SceneObject* live = object.TryGet()) {
        live->SetActive(active);
    }
}

template <class T>
void ListenToState(T& toggle) {
    Orrin::Ref<T> self(&toggle);
    toggle.onValueChanged().AddListener(Orrin::EventListener<bool>([self](bool isOn) {
        if (T* live = self.TryGet()) {
            live->ChangeState(isOn);
        }
    }));
}

}  // namespace Dorva
