/*
 * Publishes the used and unused states of an event to scripts.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventHandle.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_EventHandle::reg(lua_State* state) {
    using E = Orrin::EventHandle;
    // The values come from the C++ enumerators, so both sides compare the same numbers.
    Lua::Enum(state, "Orrin.EventSystems.EventHandle",
              {
                  {"Used", static_cast<lua_Integer>(E::Used)},
                  {"Unused", static_cast<lua_Integer>(E::Unused)},
              });
}

}  // namespace Dorva
