/*
 * Declares the static entry that registers `RESOLUTION_LEVEL` with a Lua state.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_RESOLUTION_LEVEL {
    static void reg(lua_State* state);
};

}  // namespace Dorva
