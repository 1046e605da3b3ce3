#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_ScrollRectEvent.h"

#include "host/ui/ScrollRect.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_ScrollRect_ScrollRectEvent::reg(lua_State* state) {
    LuaEngineEvent_Vector2::reg(state);
    Lua::Class<Orrin::ScrollRect::ScrollRectEvent, Orrin::EngineEvent<Orrin::Vector2>>(
        state, "Orrin.UI.ScrollRect.ScrollRectEvent");
}

}  // namespace Dorva
