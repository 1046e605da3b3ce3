/*
 * Declares the registration entry point of the abstract event data binding.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_EventSystems_AbstractEventData {
    static void reg(lua_State* state);
};

}  // namespace Dorva
