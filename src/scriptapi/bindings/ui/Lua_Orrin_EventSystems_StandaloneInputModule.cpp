#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_StandaloneInputModule.h"

#include "host/ui/StandaloneInputModule.h"
#include "lua/Class.h"

namespace Dorva {

// The stock module adds no members of its own: scripts add it to the event system's object.
void Lua_Orrin_EventSystems_StandaloneInputModule::reg(lua_State* state) {
    Lua::Class<Orrin::StandaloneInputModule, Orrin::PointerInputModule>(
        state, "Orrin.EventSystems.StandaloneInputModule");
}

}  // namespace Dorva
