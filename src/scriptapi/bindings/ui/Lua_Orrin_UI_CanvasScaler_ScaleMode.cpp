#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_ScaleMode.h"

#include "host/ui/CanvasScaler.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_CanvasScaler_ScaleMode::reg(lua_State* state) {
    using E = Orrin::CanvasScaler::ScaleMode;
    Lua::Enum(state, "Orrin.UI.CanvasScaler.ScaleMode",
              {
                  {"ConstantPixelSize", static_cast<lua_Integer>(E::ConstantPixelSize)},
                  {"ScaleWithScreenSize", static_cast<lua_Integer>(E::ScaleWithScreenSize)},
                  {"ConstantPhysicalSize", static_cast<lua_Integer>(E::ConstantPhysicalSize)},
              });
}

}  // namespace Dorva
