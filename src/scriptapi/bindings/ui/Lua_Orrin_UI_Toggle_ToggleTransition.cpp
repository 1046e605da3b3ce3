#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle_ToggleTransition.h"

#include "host/ui/Toggle.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Toggle_ToggleTransition::reg(lua_State* state) {
    using E = Orrin::Toggle::ToggleTransition;
    Lua::Enum(state, "Orrin.UI.Toggle.ToggleTransition",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"Fade", static_cast<lua_Integer>(E::Fade)},
              });
}

}  // namespace Dorva
