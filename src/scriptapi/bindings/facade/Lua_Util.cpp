#include "scriptapi/bindings/facade/Lua_Util.h"

#include "base/Error.h"
#include "core/framework/HpBarOrder.h"
#include "core/framework/Util.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "lua/Class.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/ParticleLength.h"

namespace Dorva {

void Lua_Util::reg(lua_State* state) {
    using Orrin::SceneObject;
    using Orrin::Transform;
    Lua::Class<Util>(state, "Util")
        .StaticProperty(
            "COMPAIR_SCALE", +[] { return std::int32_t{1000}; })
        .Static("SetParent", &Util::SetParent)
        .Static("SetParentAndReset", &Util::SetParentAndReset)
        .Static("ResetLocalTr", &Util::ResetLocalTr)
        .Static("SetLayerAll", &Util::SetLayerAll)
        .Static("SetActive", &Util::SetActive)
        .Static("AddUI3dObj", &Util::AddUI3dObj)
        .Static(
            "GetFileName",
            +[](std::optional<std::string> path) -> std::optional<std::string> {
                return Util::GetFileName(path ? std::optional<std::string_view>(*path)
                                              : std::nullopt);
            })
        .Static("GetLodLevel", &Util::GetLodLevel)
        .Static(
            "SetLodLevel",
            +[](std::int32_t lodLevel) {
                if (Util::StoreLodLevel(lodLevel)) {
                    EffectMgr::GetInstance().SetEffectLodLevel(lodLevel);
                }
            })
        .Static(
            "ParticleSystemLength", +[](SceneObject* go) { return ParticleSystemLength(go); })
        .Static(
            "ProcessHpBarOrder", +[](Transform* hpBar, Transform* owner, float offset,
                                     Orrin::Camera* mainCam, Orrin::Camera* uiCam) {
                auto* bar = dynamic_cast<Orrin::RectTransform*>(hpBar);
                if (hpBar && !bar) {
                    Orrin::ThrowArgument("hpBar", "must be the rect transform of a UI element");
                }
                return HpBarOrder::Process(bar, owner, offset, mainCam, uiCam);
            });
}

}  // namespace Dorva
