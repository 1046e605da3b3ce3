#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown_CustomEvent.h"

#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"
#include "ui/widgets/lists/UIDropDown.h"

namespace Dorva {

void Lua_Dorva_UIDropDown_CustomEvent::reg(lua_State* state) {
    LuaEngineEvent_bool::reg(state);
    Lua::Class<UIDropDown::CustomEvent, Orrin::EngineEvent<bool>>(state,
                                                                  "Dorva.UIDropDown.CustomEvent")
        .Constructor<>();
}

}  // namespace Dorva
