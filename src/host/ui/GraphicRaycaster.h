#pragma once
// Finds the graphics of its canvas under a pointer, front first. Graphics that are not raycast
// targets, are not drawn, or face away from the camera (unless asked) are passed over. Nested
// canvases without a raycaster of their own are searched with their parent's.
#include "host/ui/BaseRaycaster.h"

#include <vector>

namespace Orrin {

class Graphic;

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
    ORRIN_OBJECT(GraphicRaycaster, BaseRaycaster)
public:
    GraphicRaycaster() = default;

    bool ignoreReversedGraphics() const { return m_ignoreReversed; }
    void setIgnoreReversedGraphics(bool ignore) { m_ignoreReversed = ignore; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const void* depthScope() const override;

private:
    Canvas* canvas() const;
    bool m_ignoreReversed = true;
    std::vector<Graphic*> m_hits;  // scratch, kept so that a steady frame allocates nothing
};

}  // namespace Orrin
