#include "scriptapi/bindings/engine/Lua_Orrin_Space.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Space::reg(lua_State* state) {
    Lua::Enum(state, "Orrin.Space", {{"World", 0}, {"Self", 1}});
}

}  // namespace Dorva
