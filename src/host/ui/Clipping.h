#pragma once
// Rectangle clipping as the canvases do it.
#include "base/math/Rect.h"

#include <vector>

namespace Orrin {

class RectMask2D;

class Clipping {
public:
    /// The overlap of `a` and `b`. Where they do not overlap, a side of the result is negative,
    /// and nothing overlaps it.
    static Rect RectIntersect(const Rect& a, const Rect& b);
    /// What all the masks leave visible, in the space of the root canvas of the first one.
    /// `validRect` is false when there are no masks or they leave nothing.
    static Rect FindCullAndClipWorldRect(const std::vector<RectMask2D*>& masks, bool& validRect);
};

}  // namespace Orrin
