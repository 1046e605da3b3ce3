/*
 * Publishes the four move directions, and the lack of one, to scripts.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_MoveDirection.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_MoveDirection::reg(lua_State* state) {
    using E = Orrin::MoveDirection;
    // No direction is a value of its own and not nil, so scripts compare with None instead of
    // testing whether a direction is present.
    Lua::Enum(state, "Orrin.EventSystems.MoveDirection",
              {
                  {"Left", static_cast<lua_Integer>(E::Left)},
                  {"Up", static_cast<lua_Integer>(E::Up)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
                  {"Down", static_cast<lua_Integer>(E::Down)},
                  {"None", static_cast<lua_Integer>(E::None)},
              });
}

}  // namespace Dorva
