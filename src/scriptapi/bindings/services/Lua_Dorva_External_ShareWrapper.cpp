#include "scriptapi/bindings/services/Lua_Dorva_External_ShareWrapper.h"

#include "scriptapi/bindings/services/ServiceTypes.h"

namespace Dorva {

void Lua_Dorva_External_ShareWrapper::reg(lua_State* state) {
    using External::ShareContent;
    using External::ShareWrapper;
    using Content = const std::shared_ptr<ShareContent>&;
    Lua::Class<ShareWrapper, Orrin::ScriptComponent>(state, "Dorva.External.ShareWrapper")
        .Static("InitPlatformKey", &ShareWrapper::InitPlatformKey)
        .Static("ShareTo",
                static_cast<void (*)(Content, std::int32_t, std::int32_t)>(&ShareWrapper::ShareTo))
        .Static("ShareTo", static_cast<void (*)(Content)>(&ShareWrapper::ShareTo))
        .Static("LoginWithWechat", &ShareWrapper::LoginWithWechat)
        .Static("isWXInstalled", &ShareWrapper::isWXInstalled)
        .Static("CallBackParms", &ShareWrapper::CallBackParms)
        .Method("ThirdPluginsCallBack", &ShareWrapper::ThirdPluginsCallBack);
}

}  // namespace Dorva
