/*
 * Declares the registration entry point, forward-declaring `lua_State` to need no Lua header.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_Text_TextInputField_SelectionEvent {
    static void reg(lua_State* state);
};

}  // namespace Dorva
