#include "scriptapi/bindings/widgets/Lua_InputValid.h"

#include "lua/Class.h"
#include "ui/widgets/controls/InputValid.h"

namespace Dorva {

void Lua_InputValid::reg(lua_State* state) {
    Lua::Class<InputValid, Orrin::ScriptComponent>(state, "InputValid")
        .Method("AddPattern", &InputValid::AddPattern)
        .Method("RemovePattern", &InputValid::RemovePattern)
        .Method("ClearPattern", &InputValid::ClearPattern);
}

}  // namespace Dorva
