/*
 * Casts a ray from the camera through the pointer and appends one result for each 2D collider hit.
 * It takes the camera and the layer mask from its base class and differs in the physics query and
 * in keeping its hit list between calls.
 */
#include "host/ui/Physics2DRaycaster.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/render/Camera.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Physics2DRaycaster, "Orrin.EventSystems.Physics2DRaycaster")

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (camera == nullptr || !camera->isActiveAndEnabled() ||
        !camera->pixelRect().Contains(eventData.position)) {
        return;
    }
    Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    // The ray reaches as far as the depth between the clip planes: planes at 1 and 100 give 99.
    float reach = camera->farClipPlane() - camera->nearClipPlane();
    Physics2D::GetRayIntersectionAll(ray, reach, finalEventMask(), m_hits);
    for (const RaycastHit2D& hit : m_hits) {
        Collider2D* collider = hit.collider();
        if (collider == nullptr) {
            continue;
        }
        RaycastResult result;
        result.gameObject = Ref<SceneObject>(&collider->sceneObject());
        result.module = Ref<BaseRaycaster>(this);
        result.distance = hit.distance;
        // Results of earlier raycasters stay in the list, so with 3 already there the first hit
        // gets index 3.
        result.index = static_cast<float>(results.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

}  // namespace Orrin
