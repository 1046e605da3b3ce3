#pragma once
// Finds what a pointer is over, for the event system. Every enabled raycaster takes part.
#include "host/ui/PointerEventData.h"
#include "host/ui/UIBehaviour.h"

#include <limits>
#include <vector>

namespace Orrin {

class Camera;

class BaseRaycaster : public UIBehaviour {
    ORRIN_OBJECT(BaseRaycaster, UIBehaviour)
public:
    ~BaseRaycaster() override;

    /// Appends the hits at the pointer's position.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const = 0;
    /// Higher is in front; the lowest int means no preference.
    virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
    /// What its hits' depths are counted in: hits of raycasters with one scope compare by depth
    /// (a nested canvas is drawn inside its root canvas, so its raycaster shares the root's).
    virtual const void* depthScope() const { return this; }

    static const std::vector<BaseRaycaster*>& all();

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orrin
