#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_Unit.h"

#include "host/ui/CanvasScaler.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_CanvasScaler_Unit::reg(lua_State* state) {
    using E = Orrin::CanvasScaler::Unit;
    Lua::Enum(state, "Orrin.UI.CanvasScaler.Unit",
              {
                  {"Centimeters", static_cast<lua_Integer>(E::Centimeters)},
                  {"Millimeters", static_cast<lua_Integer>(E::Millimeters)},
                  {"Inches", static_cast<lua_Integer>(E::Inches)},
                  {"Points", static_cast<lua_Integer>(E::Points)},
                  {"Picas", static_cast<lua_Integer>(E::Picas)},
              });
}

}  // namespace Dorva
