#include "scriptapi/bindings/library/Lua_ItemEnum.h"

#include "lua/Class.h"

namespace Dorva {

// Kinds of reward item, known only to scripts; there is no value 0.
void Lua_ItemEnum::reg(lua_State* state) {
    Lua::Enum(state, "ItemEnum",
              {{"Gold", 1},
               {"Gifts", 2},
               {"Silver", 3},
               {"Item", 4},
               {"Equip", 5},
               {"Generals", 6},
               {"Exp", 7},
               {"Pet", 8},
               {"Gem", 9}});
}

}  // namespace Dorva
