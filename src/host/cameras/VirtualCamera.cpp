/*
 * Computes a plain shot's pose, position before aim, because the direction to the look-at target
 * is measured from the new position. The pose is written back to the object and is the starting
 * point of the next update.
 */
#include "host/cameras/VirtualCamera.h"

#include "host/cameras/Transposer.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(VirtualCamera, "Orrin.VirtualCamera")

Transposer* VirtualCamera::body() const {
    return sceneObject().GetComponent<Transposer>();
}

CameraPose VirtualCamera::UpdatePose(float deltaTime) {
    CameraPose pose;
    Transform& self = transform();
    pose.position = self.position();
    pose.rotation = self.rotation();
    pose.fieldOfView = fieldOfView();
    Transposer* transposer = body();
    if (Transform* target = follow(); target && transposer) {
        pose.position = transposer->Place(target->position(), deltaTime);
    }
    if (Transform* target = lookAt()) {
        Vector3 towards = target->position() - pose.position;
        // A target within 0.00001 units gives no usable direction, so the rotation stays as it
        // was.
        if (towards.sqrMagnitude() > 1e-10f) {
            pose.rotation = Quaternion::LookRotation(towards);
        }
    }
    self.SetPositionAndRotation(pose.position, pose.rotation);
    return pose;
}

void VirtualCamera::ResetDamping() {
    if (Transposer* transposer = body()) {
        transposer->ResetDamping();
    }
}

}  // namespace Orrin
