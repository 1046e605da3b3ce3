#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_ScreenMatchMode.h"

#include "host/ui/CanvasScaler.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_CanvasScaler_ScreenMatchMode::reg(lua_State* state) {
    using E = Orrin::CanvasScaler::ScreenMatchMode;
    Lua::Enum(state, "Orrin.UI.CanvasScaler.ScreenMatchMode",
              {
                  {"MatchWidthOrHeight", static_cast<lua_Integer>(E::MatchWidthOrHeight)},
                  {"Expand", static_cast<lua_Integer>(E::Expand)},
                  {"Shrink", static_cast<lua_Integer>(E::Shrink)},
              });
}

}  // namespace Dorva
