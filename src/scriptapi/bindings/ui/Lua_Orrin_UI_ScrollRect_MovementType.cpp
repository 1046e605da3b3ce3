#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_MovementType.h"

#include "host/ui/ScrollRect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_ScrollRect_MovementType::reg(lua_State* state) {
    using E = Orrin::ScrollRect::MovementType;
    Lua::Enum(state, "Orrin.UI.ScrollRect.MovementType",
              {
                  {"Unrestricted", static_cast<lua_Integer>(E::Unrestricted)},
                  {"Elastic", static_cast<lua_Integer>(E::Elastic)},
                  {"Clamped", static_cast<lua_Integer>(E::Clamped)},
              });
}

}  // namespace Dorva
