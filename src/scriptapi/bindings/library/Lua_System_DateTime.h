#pragma once
struct lua_State;

namespace Dorva {

/// Registers the time span class first: a date minus a date is one.
struct Lua_System_DateTime {
    static void reg(lua_State* state);
};

}  // namespace Dorva
