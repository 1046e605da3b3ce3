#include "scriptapi/bindings/engine/Lua_Orrin_LogType.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_LogType::reg(lua_State* state) {
    Lua::Enum(state, "Orrin.LogType",
              {{"Error", 0}, {"Assert", 1}, {"Warning", 2}, {"Log", 3}, {"Exception", 4}});
}

}  // namespace Dorva
