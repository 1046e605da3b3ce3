#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_OnChangeEvent.h"

#include "host/ui/InputField.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_InputField_OnChangeEvent::reg(lua_State* state) {
    LuaEngineEvent_string::reg(state);
    Lua::Class<Orrin::InputField::OnChangeEvent, Orrin::EngineEvent<std::string>>(
        state, "Orrin.UI.InputField.OnChangeEvent");
}

}  // namespace Dorva
