#include "scriptapi/bindings/ui/Lua_Orrin_UI_Navigation_Mode.h"

#include "host/ui/Selectable.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Navigation_Mode::reg(lua_State* state) {
    using E = Orrin::Navigation::Mode;
    Lua::Enum(state, "Orrin.UI.Navigation.Mode",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"Horizontal", static_cast<lua_Integer>(E::Horizontal)},
                  {"Vertical", static_cast<lua_Integer>(E::Vertical)},
                  {"Automatic", static_cast<lua_Integer>(E::Automatic)},
                  {"Explicit", static_cast<lua_Integer>(E::Explicit)},
              });
}

}  // namespace Dorva
