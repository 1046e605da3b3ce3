/*
 * Declares the registration entry point that BindCustom::GetBindList lists by address.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_UIDepth {
    static void reg(lua_State* state);
};

}  // namespace Dorva
