#include "scriptapi/bindings/ui/Lua_Orrin_UI_Selectable_SelectionState.h"

#include "host/ui/Selectable.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Selectable_SelectionState::reg(lua_State* state) {
    using E = Orrin::Selectable::SelectionState;
    Lua::Enum(state, "Orrin.UI.Selectable.SelectionState",
              {
                  {"Normal", static_cast<lua_Integer>(E::Normal)},
                  {"Highlighted", static_cast<lua_Integer>(E::Highlighted)},
                  {"Pressed", static_cast<lua_Integer>(E::Pressed)},
                  {"Selected", static_cast<lua_Integer>(E::Selected)},
                  {"Disabled", static_cast<lua_Integer>(E::Disabled)},
              });
}

}  // namespace Dorva
