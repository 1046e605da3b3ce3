#pragma once
// Turns a kind of input into events. The event system on the same object runs the first
// enabled module that can run, once a frame.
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

protected:
    BaseInputModule() = default;
    static const RaycastResult* FindFirstRaycast(const std::vector<RaycastResult>& results);
    /// Sends exit to the objects the pointer left and enter to those it reached, keeping the
    /// events of their common parents.
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);
    std::vector<RaycastResult> m_raycastResults;
};

}  // namespace Orrin
