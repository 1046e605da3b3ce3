#pragma once
// What a ray cast found: where, the surface normal there, how far along the ray, and the
// collider. The collider is held by a checked handle: a hit kept past the collider's end
// answers null.
#include "base/Handle.h"
#include "base/math/Vector3.h"

namespace Orrin {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    /// Unit length, facing the ray's origin.
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> colliderRef;

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    /// The transform of the body that carries the collider, else the collider's own; null
    /// once the collider is gone.
    Transform* transform() const;
};

}  // namespace Orrin
