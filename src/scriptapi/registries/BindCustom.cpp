#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/services/Lua_AFSDK.h"
#include "scriptapi/bindings/services/Lua_AppLogSDK.h"
#include "scriptapi/bindings/services/Lua_ChannelKeys.h"
#include "scriptapi/bindings/services/Lua_ChannelPlugins.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDKUtil.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_Server.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_ServerRoleInfo.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ErrorCode.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareContent.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_SharePlatform.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareType.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareWrapper.h"
#include "scriptapi/bindings/services/Lua_LocalPushNotification.h"

namespace Dorva {

// The system's classes join this list, in their places, as they come to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    return {
        // Sharing, the SDK facade with its records, and the Java call bridge.
        &Lua_Dorva_External_ShareWrapper::reg,
        &Lua_Dorva_External_ShareContent::reg,
        &Lua_Dorva_External_ErrorCode::reg,
        &Lua_Dorva_External_ShareType::reg,
        &Lua_Dorva_External_SharePlatform::reg,
        &Lua_Dorva_External_DorvaSDK::reg,
        &Lua_Dorva_External_DorvaSDK_Server::reg,
        &Lua_Dorva_External_DorvaSDK_ServerRoleInfo::reg,
        &Lua_Dorva_External_DorvaSDKUtil::reg,
        // The framework: disposables, pools and the scheduler with its proxies.
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        // Script-only enumerations, then the hierarchy helpers.
        &Lua_ItemEnum::reg,
        &Lua_GameObjectUtil::reg,
        // Attribution, the channel plugin calls, analytics and local notifications.
        &Lua_AFSDK::reg,
        &Lua_ChannelKeys::reg,
        &Lua_ChannelPlugins::reg,
        &Lua_AppLogSDK::reg,
        &Lua_LocalPushNotification::reg,
        // The library types: the list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
