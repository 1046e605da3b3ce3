/*
 * Publishes the left, right and middle pointer buttons to scripts by name.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_InputButton.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_InputButton::reg(lua_State* state) {
    using E = Orrin::InputButton;
    // The numbers follow the C++ enumerators, so scripts can compare them with a button value
    // received from the engine.
    Lua::Enum(state, "Orrin.EventSystems.InputButton",
              {
                  {"Left", static_cast<lua_Integer>(E::Left)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
                  {"Middle", static_cast<lua_Integer>(E::Middle)},
              });
}

}  // namespace Dorva
