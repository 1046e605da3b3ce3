#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"
#include "scriptapi/bindings/facade/Lua_Util.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/presentation/Lua_AssetAnysLoad.h"
#include "scriptapi/bindings/presentation/Lua_Delay.h"
#include "scriptapi/bindings/presentation/Lua_EffectMgr.h"
#include "scriptapi/bindings/presentation/Lua_GrassSkill.h"
#include "scriptapi/bindings/presentation/Lua_GrassSkillManager.h"
#include "scriptapi/bindings/presentation/Lua_MP_Blizzard.h"
#include "scriptapi/bindings/presentation/Lua_MP_Dust.h"
#include "scriptapi/bindings/presentation/Lua_MP_Frost.h"
#include "scriptapi/bindings/presentation/Lua_MP_Rain.h"
#include "scriptapi/bindings/presentation/Lua_MP_Storm.h"
#include "scriptapi/bindings/presentation/Lua_ParticleAccelerator.h"
#include "scriptapi/bindings/presentation/Lua_ParticleAutoFinish.h"
#include "scriptapi/bindings/world/Lua_CameraHelp.h"
#include "scriptapi/bindings/world/Lua_PlayerJoystick.h"
#include "scriptapi/bindings/world/Lua_ShakeCamera.h"

namespace Dorva {

// The system's classes join this list, in their places, as they come to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    return {
        // The framework: disposables, pools and the scheduler with its proxies.
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        // Script-only enumerations, then the hierarchy helpers.
        &Lua_ItemEnum::reg,
        &Lua_GameObjectUtil::reg,
        // Skill lights, delayed effect children, the camera's shake, the image effects scripts
        // tune, and the camera's controller.
        &Lua_GrassSkill::reg,
        &Lua_GrassSkillManager::reg,
        &Lua_Delay::reg,
        &Lua_ShakeCamera::reg,
        &Lua_MP_Blizzard::reg,
        &Lua_MP_Dust::reg,
        &Lua_MP_Frost::reg,
        &Lua_MP_Rain::reg,
        &Lua_MP_Storm::reg,
        &Lua_CameraHelp::reg,
        // The library types: the list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        // The effect manager, the particle components, the load host, the movement joystick,
        // the resource facade and the utility facade.
        &Lua_EffectMgr::reg,
        &Lua_ParticleAccelerator::reg,
        &Lua_ParticleAutoFinish::reg,
        &Lua_AssetAnysLoad::reg,
        &Lua_PlayerJoystick::reg,
        &Lua_ResMgr::reg,
        &Lua_Util::reg,
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
