#pragma once
// A localised component bound to one sibling component of type T, found when it wakes. It does
// nothing on changes when its object has no T.
#include "base/Handle.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/locale/Localize.h"

#include <string>

namespace Dorva {

template <class T>
class LocalizeOf : public Localize {
public:
    T* target() const { return m_Target.TryGet(); }

    std::string m_Key;

protected:
    virtual void OnLocalized(const std::string& key) {}

    void OnAwake() override {
        m_Target = Orrin::Ref<T>(this->sceneObject().template GetComponent<T>());
    }
    void OnLocalizeChanged() override {
        if (m_Target) {
            OnLocalized(m_Key);
        }
    }

private:
    Orrin::Ref<T> m_Target;
};

}  // namespace Dorva
