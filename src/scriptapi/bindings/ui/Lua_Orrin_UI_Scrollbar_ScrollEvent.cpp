#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar_ScrollEvent.h"

#include "host/ui/Scrollbar.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_Scrollbar_ScrollEvent::reg(lua_State* state) {
    LuaEngineEvent_float::reg(state);
    Lua::Class<Orrin::Scrollbar::ScrollEvent, Orrin::EngineEvent<float>>(
        state, "Orrin.UI.Scrollbar.ScrollEvent");
}

}  // namespace Dorva
