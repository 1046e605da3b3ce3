/*
 * Opens EffectMgr to scripts: its counters and lists as fields, loading and hurt-effect functions
 * as statics, and the handling of effects and limits as methods on the instance that GetInstance
 * returns.
 */
#include "scriptapi/bindings/presentation/Lua_EffectMgr.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectPro.h"

namespace Dorva {

// The quoted names are what scripts look up, so changing one breaks its callers even if the C++
// member stays the same. UPDATE_EFFECT_NUMBER_TIME has only a getter and is read-only for scripts,
// while S_SET_MAX_NUMBER can also be set. GetInstance passes on an address, so scripts act on the
// one native object and not on a copy.
void Lua_EffectMgr::reg(lua_State* state) {
    using M = EffectMgr;
    using Orrin::SceneObject;
    using Text = std::optional<std::string>;
    Lua::Class<M, Orrin::Component>(state, "EffectMgr")
        .Field("m_curNumbers", &M::m_curNumbers)
        .Field("m_list", &M::m_list)
        .Field("m_curMaxNumbers", &M::m_curMaxNumbers)
        .Field("m_curLodlevel", &M::m_curLodlevel)
        .StaticProperty(
            "UPDATE_EFFECT_NUMBER_TIME", +[] { return M::UPDATE_EFFECT_NUMBER_TIME; })
        .StaticProperty("S_SET_MAX_NUMBER", &M::S_SET_MAX_NUMBER, &M::setS_SET_MAX_NUMBER)
        .Field("m_loadList", &M::m_loadList)
        .Field("m_loadParticleNumber", &M::m_loadParticleNumber)
        .Static(
            "GetInstance", +[] { return &M::GetInstance(); })
        .Static(
            "AsyncLoadAddEffect",
            +[](const std::string& path, std::int32_t orderType, std::int32_t lodLevel,
                Lua::Table soundInfo, ObjDelegate callBack, Text key, std::int32_t warningAnimaTime,
                bool isCheckNumber, bool isFullNotLoad, std::int32_t particleNumber) {
                // Two flags stand side by side here, isCheckNumber and then isFullNotLoad;
                // swapping them would compile without complaint. StartLoadEffectByPath on
                // AssetAnysLoad has no isFullNotLoad, so the two argument lists are not
                // interchangeable.
                return M::AsyncLoadAddEffect(path, orderType, lodLevel, soundInfo, callBack, key,
                                             warningAnimaTime, isCheckNumber, isFullNotLoad,
                                             particleNumber);
            })
        .Static("AddEffct", &M::AddEffct)
        .Static(
            "LoadEffect",
            +[](const std::string& path, Lua::Table soundInfo, std::int32_t orderType) {
                // The sound table comes before the order type, the reverse of AsyncLoadAddEffect.
                return M::LoadEffect(path, soundInfo, orderType);
            })
        .Static("IsParticleFull", &M::IsParticleFull)
        .Static("IsAddHurtEffect", &M::IsAddHurtEffect)
        .Static("ProAllHurtEffect", &M::ProAllHurtEffect)
        .Static("SetHurtEffectConfig", &M::SetHurtEffectConfig)
        .Static("RemoveHurtEffect", &M::RemoveHurtEffect)
        .Method("AddEffctPro", &M::AddEffctPro)
        .Method("SetEffectMaxNumber", &M::SetEffectMaxNumber)
        .Method("SetEffectLodLevel", &M::SetEffectLodLevel)
        .Method("RemoveEffect", &M::RemoveEffect)
        .Method("UpdateEffectNumber", &M::UpdateEffectNumber)
        .Method("GetFreeNumber", &M::GetFreeNumber)
        .Method("IsFull", &M::IsFull)
        .Method("AddAssetLoad", &M::AddAssetLoad)
        .Method("RemoveAssetLoad", &M::RemoveAssetLoad);
}

}  // namespace Dorva
