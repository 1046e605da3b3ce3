/*
 * Intersects the rectangles of a list of masks into the one area they all leave visible.
 */
#include "host/ui/Clipping.h"

#include "host/object/SceneObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectMask2D.h"

#include <algorithm>

namespace Orrin {

Rect Clipping::RectIntersect(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                            std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
}

Rect Clipping::FindCullAndClipWorldRect(const std::vector<RectMask2D*>& masks, bool& validRect) {
    validRect = false;
    if (masks.empty() || masks.front() == nullptr) {
        return {};
    }
    auto* canvas = static_cast<Canvas*>(
        masks.front()->sceneObject().GetComponentInParent(Canvas::StaticType()));
    if (canvas == nullptr) {
        return {};
    }
    // Every mask is measured in this one space, as rectangles from different spaces could not be
    // compared.
    const Transform& space = canvas->rootCanvas().transform();
    Rect area = masks.front()->canvasRect(space);
    for (std::size_t i = 1; i < masks.size(); ++i) {
        if (masks[i] != nullptr) {
            area = RectIntersect(area, masks[i]->canvasRect(space));
        }
    }
    // Spans 0 to 10 and 20 to 30 intersect to 20 to 10, a width of -10, which is rejected; masks
    // that merely touch give 0 and are rejected too.
    validRect = area.width > 0 && area.height > 0;
    return validRect ? area : Rect{};
}

}  // namespace Orrin
