#include "scriptapi/bindings/engine/Lua_Orrin_TouchPhase.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TouchPhase::reg(lua_State* state) {
    Lua::Enum(state, "Orrin.TouchPhase",
              {{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}});
}

}  // namespace Dorva
