/*
 * Carries a rectangle's four corners through world space into another transform's space and
 * returns the upright box around them.
 */
#include "host/ui/RectangularVertexClipper.h"

#include "host/object/RectTransform.h"
#include "host/ui/Canvas.h"

#include <algorithm>

namespace Orrin {

Rect RectangularVertexClipper::GetCanvasRect(const RectTransform& rect, const Canvas& canvas) {
    return GetCanvasRect(rect, rect.rect(), canvas.transform());
}

Rect RectangularVertexClipper::GetCanvasRect(const Transform& from, const Rect& local,
                                             const Transform& to) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = to.InverseTransformPoint(from.TransformPoint(corners[i]));
        // The first corner seeds the box; starting from the zeros would stretch it to include the
        // origin. A 2x2 square turned by 45 degrees comes out about 2.83 on each side.
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace Orrin
