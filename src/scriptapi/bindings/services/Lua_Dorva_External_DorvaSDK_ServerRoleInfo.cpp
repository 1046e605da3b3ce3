#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_ServerRoleInfo.h"

#include "scriptapi/bindings/services/ServiceTypes.h"

namespace Dorva {

void Lua_Dorva_External_DorvaSDK_ServerRoleInfo::reg(lua_State* state) {
    using External::ServerRoleInfo;
    Lua::Class<ServerRoleInfo>(state, "Dorva.External.DorvaSDK.ServerRoleInfo")
        .Constructor<>()
        .Field("remark", &ServerRoleInfo::remark)
        .Field("roleLevel", &ServerRoleInfo::roleLevel)
        .Field("roleCtime", &ServerRoleInfo::roleCtime)
        .Field("vipLevel", &ServerRoleInfo::vipLevel)
        .Field("rolePower", &ServerRoleInfo::rolePower)
        .Field("extension2", &ServerRoleInfo::extension2)
        .Field("roleBalance", &ServerRoleInfo::roleBalance)
        .Field("extension1", &ServerRoleInfo::extension1)
        .Field("roleName", &ServerRoleInfo::roleName)
        .Field("roleId", &ServerRoleInfo::roleId);
}

}  // namespace Dorva
