#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle_ToggleEvent.h"

#include "host/ui/Toggle.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_Toggle_ToggleEvent::reg(lua_State* state) {
    LuaEngineEvent_bool::reg(state);
    Lua::Class<Orrin::Toggle::ToggleEvent, Orrin::EngineEvent<bool>>(state,
                                                                     "Orrin.UI.Toggle.ToggleEvent");
}

}  // namespace Dorva
