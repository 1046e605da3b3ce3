/*
 * Links an effect object's enable and disable events to the ShakeCamera on the main camera.
 * StartShake finds and keeps that component on first use, then passes on the curve, rate and
 * order; without a main camera it does nothing.
 */
#include "world/camera/ShakeCameraData.h"

#include "core/framework/GameRunning.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "world/camera/ShakeCamera.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ShakeCameraData, "ShakeCameraData")

void ShakeCameraData::Describe(Orrin::Fields<ShakeCameraData>& fields) {
    fields.Add("shakeCurve", &ShakeCameraData::shakeCurve);
    fields.Add("fps", &ShakeCameraData::fps);
    fields.Add("m_orderType", &ShakeCameraData::m_orderType);
}

ShakeCamera* ShakeCameraData::shakeCamera() const {
    return m_shakeCamera.TryGet();
}

void ShakeCameraData::InitCamera() {
    Orrin::Camera* main = Orrin::Camera::main();
    if (!main) {
        return;
    }
    ShakeCamera* shake = main->sceneObject().GetComponent<ShakeCamera>();
    if (!shake) {
        shake = &main->sceneObject().AddComponent<ShakeCamera>();
    }
    m_shakeCamera = Orrin::Ref<ShakeCamera>(shake);
}

void ShakeCameraData::StartShake(int orderType) {
    if (!m_shakeCamera) {
        InitCamera();
    }
    if (ShakeCamera* shake = m_shakeCamera.TryGet()) {
        m_orderType = orderType;
        // This object goes along as the requester, the key by which OnDisable later stops this
        // shake and leaves another object's running.
        shake->AddShakeCurve(shakeCurve, fps, orderType, &sceneObject());
    }
}

void ShakeCameraData::OnEnable() {
    if (!GameRunning::value()) {
        StartShake(m_orderType);
    } else if (sceneObject().CompareTag("TShake")) {
        // Order -1 ranks below the default 6, so this shake cannot displace a running one of order
        // 0 or more.
        m_orderType = -1;
        StartShake(-1);
    }
}

void ShakeCameraData::OnDisable() {
    if (!GameRunning::value()) {
        return;
    }
    if (!m_shakeCamera) {
        InitCamera();
    }
    if (ShakeCamera* shake = m_shakeCamera.TryGet()) {
        shake->StopShakeWithObj(&sceneObject());
    }
}

}  // namespace Dorva
