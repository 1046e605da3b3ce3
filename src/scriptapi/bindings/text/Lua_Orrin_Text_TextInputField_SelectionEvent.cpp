/*
 * Registers the input field's selection event with Lua as a class that adds no members of its own
 * to its one-string event base.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_SelectionEvent.h"

#include "host/ui/TextInputField.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_SelectionEvent::reg(lua_State* state) {
    // Runs first because the class below names the one-string event as its base.
    LuaEngineEvent_string::reg(state);
    Lua::Class<Orrin::TextInputField::SelectionEvent, Orrin::EngineEvent<std::string>>(
        state, "Orrin.Text.TextInputField.SelectionEvent");
}

}  // namespace Dorva
