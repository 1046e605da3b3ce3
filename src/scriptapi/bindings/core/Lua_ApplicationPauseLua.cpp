#include "scriptapi/bindings/core/Lua_ApplicationPauseLua.h"

#include "core/forwarding/ApplicationPauseLua.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_ApplicationPauseLua::reg(lua_State* state) {
    Lua::Class<ApplicationPauseLua, Orrin::ScriptComponent>(state, "ApplicationPauseLua")
        .Static(
            "GetInstance", +[] { return &ApplicationPauseLua::GetInstance(); })
        .Method("SetData", &ApplicationPauseLua::SetData);
}

}  // namespace Dorva
