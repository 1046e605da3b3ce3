#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Axis.h"

#include "host/ui/GridLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GridLayoutGroup_Axis::reg(lua_State* state) {
    using E = Orrin::GridLayoutGroup::Axis;
    Lua::Enum(state, "Orrin.UI.GridLayoutGroup.Axis",
              {
                  {"Horizontal", static_cast<lua_Integer>(E::Horizontal)},
                  {"Vertical", static_cast<lua_Integer>(E::Vertical)},
              });
}

}  // namespace Dorva
