/*
 * Declares the tween class's registration entry point without needing a Lua header.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_DorvaTween {
    static void reg(lua_State* state);
};

}  // namespace Dorva
