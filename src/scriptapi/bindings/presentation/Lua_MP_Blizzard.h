/*
 * Declares the static entry that registers `MP_Blizzard` with a Lua state.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_MP_Blizzard {
    static void reg(lua_State* state);
};

}  // namespace Dorva
