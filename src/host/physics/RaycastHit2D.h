#pragma once
// What a 2D query found: the world point, the normal there (facing the ray), how far along
// the ray, and the collider by checked handle (null once it is gone).
#include "base/Handle.h"
#include "base/math/Vector.h"

namespace Orrin {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider2D> colliderRef;

    Collider2D* collider() const;
    Transform* transform() const;
};

}  // namespace Orrin
