#include "scriptapi/bindings/services/Lua_AppLogSDK.h"

#include "lua/Class.h"
#include "services/AppLogSDK.h"

namespace Dorva {

void Lua_AppLogSDK::reg(lua_State* state) {
    using A = AppLogSDK;
    Lua::Class<A>(state, "AppLogSDK")
        .Static("Init", &A::Init)
        .Static("SetDebug", &A::SetDebug)
        .Static("SetUserId", &A::SetUserId)
        .Static("TrackCustomEvent", &A::TrackCustomEvent)
        .Static("TrackRegister", &A::TrackRegister)
        .Static("TrackLogin", &A::TrackLogin)
        .Static("TrackAccessAcount", &A::TrackAccessAcount)
        .Static("TrackUpdateLevel", &A::TrackUpdateLevel)
        .Static("TrackPurchase", &A::TrackPurchase);
}

}  // namespace Dorva
