#pragma once
// Between screen points and rect transforms. A null camera stands for an overlay canvas, whose
// world space is screen pixels. Points are found on the rectangle's plane from its world
// corners, so a rectangle flattened to no depth (scale 0 on z) still answers.
#include "base/math/Vector.h"

namespace Orrin {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    /// False when the ray misses the plane or runs along it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& world);
    /// The point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    /// The local point of a world point on the rectangle's plane.
    static Vector2 WorldToLocalInRectangle(const RectTransform& rect, Vector3 world);
};

}  // namespace Orrin
