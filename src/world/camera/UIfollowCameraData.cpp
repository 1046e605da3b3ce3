/*
 * Holds handles to a marker and its target, and leaves the placing itself to HpBarOrder::Process.
 */
#include "world/camera/UIfollowCameraData.h"

#include "core/framework/HpBarOrder.h"
#include "host/object/SceneObject.h"

namespace Dorva {

void UIfollowCameraData::SetData(Orrin::RectTransform* ui, Orrin::Transform* follow, float height) {
    m_ui = Orrin::Ref<Orrin::RectTransform>(ui);
    m_follow = Orrin::Ref<Orrin::Transform>(follow);
    m_height = height;
}

void UIfollowCameraData::ProPosition(Orrin::Camera* mainCamera, Orrin::Camera* uiCamera) {
    Orrin::RectTransform* ui = m_ui.TryGet();
    // A hidden marker costs no placing work. The followed transform is not checked here and may
    // reach Process as null.
    if (ui && ui->sceneObject().activeSelf()) {
        HpBarOrder::Process(ui, m_follow.TryGet(), m_height, mainCamera, uiCamera);
    }
}

}  // namespace Dorva
