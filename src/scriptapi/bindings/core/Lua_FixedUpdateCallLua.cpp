#include "scriptapi/bindings/core/Lua_FixedUpdateCallLua.h"

#include "core/forwarding/FixedUpdateCallLua.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_FixedUpdateCallLua::reg(lua_State* state) {
    Lua::Class<FixedUpdateCallLua, Orrin::ScriptComponent>(state, "FixedUpdateCallLua")
        .Method("SetData", &FixedUpdateCallLua::SetData);
}

}  // namespace Dorva
