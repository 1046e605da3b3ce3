#pragma once
// Finds the flat colliders under a pointer, seen through the camera on its object, nearest
// first, so that sprites with 2D colliders take pointer events. Layers as for the physics
// raycaster.
#include "host/ui/PhysicsRaycaster.h"

#include "host/physics/RaycastHit2D.h"

#include <vector>

namespace Orrin {

class Physics2DRaycaster final : public PhysicsRaycaster {
    ORRIN_OBJECT(Physics2DRaycaster, PhysicsRaycaster)
public:
    Physics2DRaycaster() = default;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    std::vector<RaycastHit2D> m_hits;  // scratch, kept so that a steady frame allocates nothing
};

}  // namespace Orrin
