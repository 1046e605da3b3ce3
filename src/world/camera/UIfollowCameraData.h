#pragma once
// One UI marker that follows a world object: the element, the transform it follows and the
// height above that transform's position.
#include "base/Handle.h"
#include "host/object/RectTransform.h"

namespace Orrin {
class Camera;
}

namespace Dorva {

class UIfollowCameraData {
public:
    void SetData(Orrin::RectTransform* ui, Orrin::Transform* follow, float height);
    /// Places the element when it and its object exist and the object is active itself.
    void ProPosition(Orrin::Camera* mainCamera, Orrin::Camera* uiCamera);

    Orrin::Ref<Orrin::RectTransform> m_ui;
    Orrin::Ref<Orrin::Transform> m_follow;
    float m_height = 0;
};

}  // namespace Dorva
