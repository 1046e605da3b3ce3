#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskableGraphic_CullStateChangedEvent.h"

#include "host/ui/MaskableGraphic.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_MaskableGraphic_CullStateChangedEvent::reg(lua_State* state) {
    LuaEngineEvent_bool::reg(state);
    Lua::Class<Orrin::MaskableGraphic::CullStateChangedEvent, Orrin::EngineEvent<bool>>(
        state, "Orrin.UI.MaskableGraphic.CullStateChangedEvent");
}

}  // namespace Dorva
