/*
 * Copies the target's position each frame for as long as both the flag and the target allow it.
 */
#include "core/forwarding/FollowTarget.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(FollowTarget, "FollowTarget")

void FollowTarget::SetFollow(Orrin::Transform* target) {
    if (target == nullptr) {
        return;
    }
    m_target = Orrin::Ref<Orrin::Transform>(target);
    m_isFollow = true;
}

void FollowTarget::Update() {
    Orrin::Transform* target = m_target.TryGet();
    if (m_isFollow && target != nullptr && target->sceneObject().activeInHierarchy()) {
        transform().setPosition(target->position());
        return;
    }
    // Also reached after StopFollow, or when no target was ever set, so the next update then
    // switches the object off.
    m_isFollow = false;
    sceneObject().SetActive(false);
}

}  // namespace Dorva
