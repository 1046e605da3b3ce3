#include "scriptapi/bindings/events/Lua_Orrin_EngineEvent.h"

#include "scriptapi/bindings/events/EngineEventBinding.h"

namespace Dorva {

// The event without arguments: the shared binding of the empty argument list, under the
// engine's own name.
void Lua_Orrin_EngineEvent::reg(lua_State* state) {
    EngineEventBinding<>::reg(state, "Orrin.EngineEvent");
}

}  // namespace Dorva
