#pragma once
// Finds the graphics of its canvas under a pointer, front first. Graphics that are not raycast
// targets, are not drawn, or face away from the camera (unless asked) are passed over. Nested
// canvases without a raycaster of their own are searched with their parent's.
#include "host/ui/BaseRaycaster.h"

#include <vector>

namespace Orrin {

class Graphic;
class Canvas;
template <class T>
class Fields;

class GraphicRaycaster final : public BaseRaycaster {
    ORRIN_OBJECT(GraphicRaycaster, BaseRaycaster)
public:
    static void Describe(Fields<GraphicRaycaster>& fields);
    /// What, seen through the event camera, hides graphics behind it from pointers.
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    GraphicRaycaster() = default;

    BlockingObjects blockingObjects() const { return m_blocking; }
    void setBlockingObjects(BlockingObjects blocking) { m_blocking = blocking; }
    /// The layers of colliders that block.
    int blockingMask() const { return m_blockingMask; }
    void setBlockingMask(int mask) { m_blockingMask = mask; }
    bool ignoreReversedGraphics() const { return m_ignoreReversed; }
    void setIgnoreReversedGraphics(bool ignore) { m_ignoreReversed = ignore; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const void* depthScope() const override;

private:
    Canvas* canvas() const;
    /// How far along the pointer's ray the nearest blocking collider lies.
    float BlockingDistance(const Camera& camera, Vector2 point);
    bool m_ignoreReversed = true;
    BlockingObjects m_blocking = BlockingObjects::None;
    int m_blockingMask = -1;
    std::vector<Graphic*> m_hits;  // scratch, kept so that a steady frame allocates nothing
};

}  // namespace Orrin
