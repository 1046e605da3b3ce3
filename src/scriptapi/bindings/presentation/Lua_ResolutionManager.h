/*
 * Declares the static entry that registers `ResolutionManager` with a Lua state.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_ResolutionManager {
    static void reg(lua_State* state);
};

}  // namespace Dorva
