/*
 * Exposes CameraHelp to Lua under the behaviour base, covering follow and zoom control, camera
 * blocking, UI elements that follow a transform, and shadow and light settings. Most entries
 * forward straight to the member of the same name. Lambdas step in where the C++ signature doesn't
 * suit a script call: for static functions offered as instance methods, and for a UI transform
 * that must be narrowed before use.
 */
#include "scriptapi/bindings/world/Lua_CameraHelp.h"

#include "base/Error.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/render/RenderTexture.h"
#include "presentation/imageeffects/ProjectorShadow.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "world/camera/CameraHelp.h"

namespace Dorva {

void Lua_CameraHelp::reg(lua_State* state) {
    using C = CameraHelp;
    using Orrin::Transform;
    // OpenBlurWater is a static field, so its value is shared by all CameraHelp instances, unlike
    // the curves and distances above it. GetVirtualCameraAngle and GetDiff are static in C++;
    // their lambdas accept an instance and ignore it, so that scripts call them like the other
    // methods. Awake, Update, LateUpdate and OnDestroy are bound as ordinary methods, so a script
    // call to one runs its body in addition to any call the host makes.
    Lua::Class<C, Orrin::Behaviour>(state, "CameraHelp")
        .Field("angleCurve", &C::angleCurve)
        .Field("distanceCurve", &C::distanceCurve)
        .Field("fovCurve", &C::fovCurve)
        .Field("checkDistance", &C::checkDistance)
        .Field("backDistance", &C::backDistance)
        .Field("checkCameraBlockFlag", &C::checkCameraBlockFlag)
        .Field("selfHideSqrDistance", &C::selfHideSqrDistance)
        .Field("curAngle", &C::curAngle)
        .Field("followSpeed", &C::followSpeed)
        .StaticField("OpenBlurWater", &C::OpenBlurWater)
        .Method("SetCmPlayerParant", &C::SetCmPlayerParant)
        .Method("InputAxisValue", &C::InputAxisValue)
        .Method("InputZoomValue", &C::InputZoomValue)
        .Method("SetCmPlayerHeight", &C::SetCmPlayerHeight)
        .Method("SetFieldOfView", &C::SetFieldOfView)
        .Method("SetPriority", &C::SetPriority)
        .Method("SetBlend", &C::SetBlend)
        .Method("UseVirtualCamera", &C::UseVirtualCamera)
        .Method("SetFollowFlag", &C::SetFollowFlag)
        .Method("GetCurAngle", &C::GetCurAngle)
        .Method(
            "GetVirtualCameraAngle",
            +[](C&, Orrin::Vector3 dir) { return C::GetVirtualCameraAngle(dir); })
        .Method("GetAngle", &C::GetAngle)
        .Method(
            "GetDiff", +[](C&, float cur, float target) { return C::GetDiff(cur, target); })
        .Method("GetDistanceByAngle", &C::GetDistanceByAngle)
        .Method("GetAngleByDistance", &C::GetAngleByDistance)
        .Method("GetFovByAngle", &C::GetFovByAngle)
        .Method("SetPlayerAndTarget", &C::SetPlayerAndTarget)
        .Method("CheckCameraBlock", &C::CheckCameraBlock)
        .Method("ShowLayer", &C::ShowLayer)
        .Method("HideLayer", &C::HideLayer)
        .Method("IsChange", &C::IsChange)
        .Method("SetUICamera", &C::SetUICamera)
        .Method(
            "AddFollowUI",
            +[](C& help, Transform* ui, Transform* follow, float height, int guid) {
                // Scripts may hold the element as a plain Transform, so the parameter has the base
                // type and is narrowed here at run time. The cast gives null both for a null ui
                // and for a transform of another kind.
                auto* rect = dynamic_cast<Orrin::RectTransform*>(ui);
                // Testing ui as well tells those two cases apart. A null ui gives a null rect but
                // passes, a RectTransform gives a non-null rect and passes, and only a non-null ui
                // that isn't a RectTransform raises the error, which names the argument for the
                // script's author.
                if (ui && !rect) {
                    Orrin::ThrowArgument("ui", "must be the rect transform of a UI element");
                }
                // The rect can still be null here, when ui was null, so CameraHelp::AddFollowUI
                // receives that case itself. The follow transform, height and guid are handed on
                // unchecked.
                help.AddFollowUI(rect, follow, height, guid);
            })
        .Method("RemoveFollowUI", &C::RemoveFollowUI)
        .Method("ClearFollowUI", &C::ClearFollowUI)
        .Method("ProFollowUI", &C::ProFollowUI)
        .Method("ModifyFollowHeight", &C::ModifyFollowHeight)
        .Method("SetShow", &C::SetShow)
        .Method("ReserEffect", &C::ReserEffect)
        .Method("clearRenderTexture", &C::clearRenderTexture)
        .Method("GetCopyRenderTexture", &C::GetCopyRenderTexture)
        .Method("SetEdgeThreshold", &C::SetEdgeThreshold)
        .Method("SetAntiLowQuality", &C::SetAntiLowQuality)
        .Method("ClearEffectTexture", &C::ClearEffectTexture)
        .Method("InitProjectorShadow", &C::InitProjectorShadow)
        .Method("GetProjectorShadow", &C::GetProjectorShadow)
        .Method("SetProjectorShadow", &C::SetProjectorShadow)
        .Method("SetShadowColor", &C::SetShadowColor)
        .Method("SetCasterShadowLayer", &C::SetCasterShadowLayer)
        .Method("SetIgnoreShadowLayer", &C::SetIgnoreShadowLayer)
        .Method("SetLightObj", &C::SetLightObj)
        .Method("SaveLightParam", &C::SaveLightParam)
        .Method("SetLightParam", &C::SetLightParam)
        .Method("ResetLightParam", &C::ResetLightParam)
        .Method("Awake", &C::Awake)
        .Method("Update", &C::Update)
        .Method("LateUpdate", &C::LateUpdate)
        .Method("OnDestroy", &C::OnDestroy);
}

}  // namespace Dorva
