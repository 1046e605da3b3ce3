#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Constraint.h"

#include "host/ui/GridLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GridLayoutGroup_Constraint::reg(lua_State* state) {
    using E = Orrin::GridLayoutGroup::Constraint;
    Lua::Enum(state, "Orrin.UI.GridLayoutGroup.Constraint",
              {
                  {"Flexible", static_cast<lua_Integer>(E::Flexible)},
                  {"FixedColumnCount", static_cast<lua_Integer>(E::FixedColumnCount)},
                  {"FixedRowCount", static_cast<lua_Integer>(E::FixedRowCount)},
              });
}

}  // namespace Dorva
