#pragma once
// One hit of a pointer ray: the object, who found it, and how it sorts among the others.
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/object/SceneObject.h"

namespace Orrin {

class BaseRaycaster;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    /// Checked: a record kept past its raycaster (a pointer's last hit) names no dead one.
    Ref<BaseRaycaster> module;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return module && gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Orrin
