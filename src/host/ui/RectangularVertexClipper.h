#pragma once
// Where a rectangle lies in a canvas's space: the box around its four corners there. Rectangle
// masks clip with it, so a mask that is rotated or scaled clips to the box that holds it.
#include "base/math/Rect.h"

namespace Orrin {

class Canvas;
class RectTransform;
class Transform;

class RectangularVertexClipper {
public:
    /// The rectangle of `rect` in the local space of `canvas`.
    static Rect GetCanvasRect(const RectTransform& rect, const Canvas& canvas);
    /// `local`, a rectangle in the space of `from`, in the space of `to`.
    static Rect GetCanvasRect(const Transform& from, const Rect& local, const Transform& to);
};

}  // namespace Orrin
