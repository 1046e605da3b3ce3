#pragma once
// Finds the colliders under a pointer, seen through the camera on its object, nearest first, so
// that scene objects with colliders take pointer events as graphics do. Only layers both in the
// camera's culling mask and in `eventMask` are hit.
#include "host/ui/BaseRaycaster.h"

namespace Orrin {

class PhysicsRaycaster : public BaseRaycaster {
    ORRIN_OBJECT(PhysicsRaycaster, BaseRaycaster)
public:
    PhysicsRaycaster() = default;

    int eventMask() const { return m_eventMask; }
    void setEventMask(int mask) { m_eventMask = mask; }
    /// The layers it hits: the event mask within what the camera sees.
    int finalEventMask() const;
    /// The camera on its object, or null: without one it finds nothing.
    Camera* eventCamera() const override;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    int m_eventMask = -1;
};

}  // namespace Orrin
