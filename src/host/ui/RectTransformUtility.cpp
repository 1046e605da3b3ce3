/*
 * Converts points by casting a ray from the screen onto the plane of a rectangle's world corners,
 * then measuring the hit along the rectangle's edges. The screen-to-local and containment tests
 * build on those two steps, and a failed cast is passed up as false with the output left
 * unwritten.
 */
#include "host/ui/RectTransformUtility.h"

#include "base/math/Ray.h"
#include "host/object/RectTransform.h"
#include "host/render/Camera.h"

#include <cmath>

namespace Orrin {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& world) {
    // Without a camera the ray runs straight along z, so the x and y of a hit on a plane facing it
    // are the screen point itself.
    Ray ray = camera ? camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0})
                     : Ray(Vector3{screenPoint.x, screenPoint.y, -100000.0f}, Vector3::Forward());
    auto corners = rect.GetWorldCorners();
    Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[3] - corners[0]);
    if (normal.sqrMagnitude() < 1e-20f) {
        // A rectangle of no area: take the plane through its pivot facing the ray.
        normal = ray.direction();
    }
    float along = Vector3::Dot(ray.direction(), normal);
    // The ray runs along the plane, and the division below would blow up.
    if (std::abs(along) < 1e-12f) {
        return false;
    }
    float distance = Vector3::Dot(rect.position() - ray.origin(), normal) / along;
    // A hit behind a camera does not count. Without a camera the ray's start is arbitrary, so a
    // negative distance is accepted.
    if (camera && distance < 0) {
        return false;
    }
    world = ray.origin() + ray.direction() * distance;
    return true;
}

Vector2 RectTransformUtility::WorldToLocalInRectangle(const RectTransform& rect, Vector3 world) {
    auto corners = rect.GetWorldCorners();
    Rect r = rect.rect();
    Vector3 right = corners[3] - corners[0];
    Vector3 up = corners[1] - corners[0];
    // Projects the offset onto an edge as a share of its length: 0 at the first corner, 1 at the
    // far one, beyond that range outside. An offset of 1 along an edge of length 4 gives 4 / 16 =
    // 0.25, which on a local rect from -100 to 100 is -50. An edge of no length gives 0 instead of
    // dividing by zero.
    auto fraction = [](Vector3 offset, Vector3 axis) {
        float length = axis.sqrMagnitude();
        return length > 0 ? Vector3::Dot(offset, axis) / length : 0.0f;
    };
    Vector3 offset = world - corners[0];
    return {r.xMin() + fraction(offset, right) * r.width,
            r.yMin() + fraction(offset, up) * r.height};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    local = WorldToLocalInRectangle(rect, world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) {
        return {world.x, world.y};
    }
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Orrin
