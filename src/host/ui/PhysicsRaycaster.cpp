/*
 * Turns a pointer position into a ray through the camera on the same object and appends one result
 * for each collider hit. The camera also limits the work: it must be active, the pointer must lie
 * in its pixel rectangle, and its culling mask narrows the layers.
 */
#include "host/ui/PhysicsRaycaster.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(PhysicsRaycaster, "Orrin.EventSystems.PhysicsRaycaster")

Camera* PhysicsRaycaster::eventCamera() const {
    return sceneObject().GetComponent<Camera>();
}

// A culling mask of 0b0111 with an event mask of 0b0101 gives 0b0101. The default event mask of -1
// has all bits set and leaves the camera's mask as it is.
int PhysicsRaycaster::finalEventMask() const {
    Camera* camera = eventCamera();
    return camera ? camera->cullingMask() & m_eventMask : m_eventMask;
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (camera == nullptr || !camera->isActiveAndEnabled() ||
        !camera->pixelRect().Contains(eventData.position)) {
        return;
    }
    Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    float reach = camera->farClipPlane() - camera->nearClipPlane();
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, reach, finalEventMask());
    for (const RaycastHit& hit : hits) {
        Collider* collider = hit.collider();
        // A hit without a collider has no object to report, and the lines below dereference it.
        if (collider == nullptr) {
            continue;
        }
        RaycastResult result;
        result.gameObject = Ref<SceneObject>(&collider->sceneObject());
        result.module = Ref<BaseRaycaster>(this);
        result.distance = hit.distance;
        result.index = static_cast<float>(results.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

}  // namespace Orrin
