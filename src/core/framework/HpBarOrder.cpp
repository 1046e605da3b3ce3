/*
 * Projects the raised world point to the main camera's screen and from there into the UI camera's
 * space. The marker's z scale then carries its distance, and siblings are sorted by it, one step
 * per call.
 */
#include "core/framework/HpBarOrder.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"

#include <cmath>

namespace Dorva {

using Orrin::Vector3;

bool HpBarOrder::Process(Orrin::RectTransform* hpBar, Orrin::Transform* owner, float offset,
                         Orrin::Camera* mainCam, Orrin::Camera* uiCam) {
    if (!hpBar || !owner || !mainCam || !uiCam) {
        return true;
    }
    Vector3 point = owner->position() + Vector3{0, offset, 0};
    float distance = Vector3::Distance(point, mainCam->transform().position());
    Vector3 screen = mainCam->WorldToScreenPoint(point);
    // A negative z means the point lies behind the camera, where x and y alone could still look
    // valid.
    bool onScreen = screen.x >= 0 && screen.x <= static_cast<float>(mainCam->pixelWidth()) &&
                    screen.y >= 0 && screen.y <= static_cast<float>(mainCam->pixelHeight()) &&
                    screen.z >= 0;
    if (!onScreen) {
        hpBar->setLocalPosition({100000, 0, 0});
        hpBar->SetAsLastSibling();
        return false;
    }
    hpBar->setPosition(uiCam->ScreenToWorldPoint({screen.x, screen.y, 0}));
    Vector3 local = hpBar->localPosition();
    hpBar->setLocalPosition({std::trunc(local.x), std::trunc(local.y), 0});
    // Distance 50 gives a z scale of 1.005, and 100 gives 1.01.
    hpBar->setLocalScale({1, 1, distance / 10000 + 1});
    Orrin::Transform* parent = hpBar->parent();
    if (parent && hpBar->sceneObject().activeSelf()) {
        int index = hpBar->GetSiblingIndex();
        if (index + 1 < parent->childCount()) {
            Orrin::Transform& next = parent->GetChild(index + 1);
            // A larger z scale means the next sibling is farther away, so this bar moves past it;
            // inactive siblings are passed too. Full order is reached over several calls.
            if (!next.sceneObject().activeSelf() || next.localScale().z > hpBar->localScale().z) {
                hpBar->SetSiblingIndex(index + 1);
            }
        }
    }
    return true;
}

}  // namespace Dorva
