#include "scriptapi/bindings/services/Lua_Dorva_External_ShareType.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Dorva_External_ShareType::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.External.ShareType", {{"News", 0}, {"Image", 1}});
}

}  // namespace Dorva
