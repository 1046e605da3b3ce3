/*
 * Registers the input field's text selection event with Lua, adding no members to its base, an
 * event that carries a string and two integers.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextInputField_TextSelectionEvent.h"

#include "host/ui/TextInputField.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_Text_TextInputField_TextSelectionEvent::reg(lua_State* state) {
    // Runs first because the class below names this event form as its base.
    LuaEngineEvent_string_int_int::reg(state);
    Lua::Class<Orrin::TextInputField::TextSelectionEvent,
               Orrin::EngineEvent<std::string, int, int>>(
        state, "Orrin.Text.TextInputField.TextSelectionEvent");
}

}  // namespace Dorva
