/*
 * Resolves a hit's collider handle afresh on each call, so the body and transform are those the
 * collider has now, not those it had when the ray was cast.
 */
#include "host/physics/RaycastHit.h"

#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"

namespace Orrin {

Collider* RaycastHit::collider() const {
    return colliderRef.TryGet();
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* hit = collider();
    return hit ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* hit = collider();
    if (hit == nullptr) {
        return nullptr;
    }
    Rigidbody* body = hit->attachedRigidbody();
    return body ? &body->transform() : &hit->transform();
}

}  // namespace Orrin
