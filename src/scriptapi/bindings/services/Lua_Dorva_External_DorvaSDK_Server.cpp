#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_Server.h"

#include "scriptapi/bindings/services/ServiceTypes.h"

namespace Dorva {

void Lua_Dorva_External_DorvaSDK_Server::reg(lua_State* state) {
    using External::Server;
    Lua::Class<Server>(state, "Dorva.External.DorvaSDK.Server")
        .Constructor<>()
        .Field("id", &Server::id)
        .Field("productId", &Server::productId)
        .Field("regionId", &Server::regionId)
        .Field("runningStatus", &Server::runningStatus)
        .Field("onlineStatus", &Server::onlineStatus)
        .Field("activitiesStatus", &Server::activitiesStatus)
        .Field("serverName", &Server::serverName)
        .Field("serverHost", &Server::serverHost)
        .Field("serverPort", &Server::serverPort)
        .Field("serverDate", &Server::serverDate)
        .Field("serverStatus", &Server::serverStatus)
        .Field("serverUrl", &Server::serverUrl)
        .Field("serverSort", &Server::serverSort)
        .Field("qxCheckServer", &Server::qxCheckServer)
        .Field("unionServerId", &Server::unionServerId)
        .Field("inited", &Server::inited)
        .Field("initedtime", &Server::initedtime)
        .Field("is_recommend", &Server::is_recommend)
        .Field("isPrivate", &Server::isPrivate)
        .Field("roleInfo", &Server::roleInfo);
}

}  // namespace Dorva
