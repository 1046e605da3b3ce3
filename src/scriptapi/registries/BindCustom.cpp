#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_ApplicationPauseLua.h"
#include "scriptapi/bindings/core/Lua_DorvaHelper.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets_ResourceLocation.h"
#include "scriptapi/bindings/core/Lua_Dorva_ClickEventListener.h"
#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_DorvaEventListener.h"
#include "scriptapi/bindings/core/Lua_Dorva_FileHelper.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_Dorva_TimeHelper.h"
#include "scriptapi/bindings/core/Lua_FixedUpdateCallLua.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/core/Lua_HelpCollider.h"
#include "scriptapi/bindings/core/Lua_RecordUtil.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"
#include "scriptapi/bindings/core/Lua_TimeUtil.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/presentation/Lua_GPUTYPE.h"
#include "scriptapi/bindings/presentation/Lua_RESOLUTION_LEVEL.h"
#include "scriptapi/bindings/presentation/Lua_ResolutionManager.h"
#include "scriptapi/bindings/presentation/Lua_SoundMgr.h"

namespace Dorva {

// The system's classes join this list, in their places, as they come to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    return {
        &Lua_Dorva_FileHelper::reg,
        // The asset catalogue, its sources, disposables, pools and the scheduler with its
        // proxies.
        &Lua_Dorva_Assets::reg,
        &Lua_Dorva_Assets_ResourceLocation::reg,
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        &Lua_DorvaHelper::reg,
        &Lua_Dorva_TimeHelper::reg,
        // Script-only enumerations, the UI event hubs, then the hierarchy helpers.
        &Lua_ItemEnum::reg,
        &Lua_Dorva_ClickEventListener::reg,
        &Lua_Dorva_DorvaEventListener::reg,
        &Lua_GameObjectUtil::reg,
        &Lua_SoundMgr::reg,
        &Lua_HelpCollider::reg,
        // The list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        &Lua_ApplicationPauseLua::reg,
        &Lua_FixedUpdateCallLua::reg,
        &Lua_RecordUtil::reg,
        &Lua_ResMgr::reg,
        &Lua_GPUTYPE::reg,
        &Lua_RESOLUTION_LEVEL::reg,
        &Lua_ResolutionManager::reg,
        &Lua_TimeUtil::reg,
        // The other library types come last.
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
