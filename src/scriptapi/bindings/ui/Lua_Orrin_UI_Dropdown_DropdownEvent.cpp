#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_DropdownEvent.h"

#include "host/ui/Dropdown.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_Dropdown_DropdownEvent::reg(lua_State* state) {
    LuaEngineEvent_int::reg(state);
    Lua::Class<Orrin::Dropdown::DropdownEvent, Orrin::EngineEvent<int>>(
        state, "Orrin.UI.Dropdown.DropdownEvent");
}

}  // namespace Dorva
