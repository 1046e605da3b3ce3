#include "scriptapi/bindings/services/Lua_ChannelPlugins.h"

#include "scriptapi/bindings/services/ServiceTypes.h"
#include "services/ChannelPlugins.h"

namespace Dorva {

void Lua_ChannelPlugins::reg(lua_State* state) {
    Lua::Class<ChannelPlugins>(state, "ChannelPlugins")
        .Static("PluginCall", &ChannelPlugins::PluginCall)
        .Static("InitVipCustomerService", &ChannelPlugins::InitVipCustomerService)
        .Static(
            "InitVipCustomerService", +[]() { ChannelPlugins::InitVipCustomerService({}); });
}

}  // namespace Dorva
