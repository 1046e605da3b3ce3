#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Corner.h"

#include "host/ui/GridLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GridLayoutGroup_Corner::reg(lua_State* state) {
    using E = Orrin::GridLayoutGroup::Corner;
    Lua::Enum(state, "Orrin.UI.GridLayoutGroup.Corner",
              {
                  {"UpperLeft", static_cast<lua_Integer>(E::UpperLeft)},
                  {"UpperRight", static_cast<lua_Integer>(E::UpperRight)},
                  {"LowerLeft", static_cast<lua_Integer>(E::LowerLeft)},
                  {"LowerRight", static_cast<lua_Integer>(E::LowerRight)},
              });
}

}  // namespace Dorva
