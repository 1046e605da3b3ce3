#include "scriptapi/bindings/services/Lua_Dorva_External_ErrorCode.h"

#include "scriptapi/bindings/services/ServiceTypes.h"

namespace Dorva {

void Lua_Dorva_External_ErrorCode::reg(lua_State* state) {
    using External::ErrorCode;
    Lua::Class<ErrorCode>(state, "Dorva.External.ErrorCode")
        .Constructor<>()
        .Field("errorCode", &ErrorCode::errorCode)
        .Field("msg", &ErrorCode::msg)
        .Field("loginCode", &ErrorCode::loginCode);
}

}  // namespace Dorva
