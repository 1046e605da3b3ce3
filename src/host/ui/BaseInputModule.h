#pragma once
// Turns a kind of input into events. The event system on the same object runs the first
// enabled module that can run, once a frame.
#include "host/ui/BaseInput.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/UIBehaviour.h"

#include <vector>

namespace Orrin {

class EventSystem;

class BaseInputModule : public UIBehaviour {
    ORRIN_OBJECT(BaseInputModule, UIBehaviour)
public:
    virtual void Process() = 0;
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool IsPointerOverGameObject(int pointerId) const { return false; }

    EventSystem* eventSystem() const;
    /// What the module reads pointers from: the override while it lives, else a plain
    /// `BaseInput` on the module's object (added at first use).
    BaseInput& input();
    BaseInput* inputOverride() const { return m_inputOverride.TryGet(); }
    void setInputOverride(BaseInput* input) { m_inputOverride = Ref<BaseInput>(input); }

protected:
    BaseInputModule() = default;
    static const RaycastResult* FindFirstRaycast(const std::vector<RaycastResult>& results);
    /// Sends exit to the objects the pointer left and enter to those it reached, keeping the
    /// events of their common parents.
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);
    std::vector<RaycastResult> m_raycastResults;

private:
    Ref<BaseInput> m_inputOverride;
    Ref<BaseInput> m_defaultInput;
};

}  // namespace Orrin
