/*
 * Declares the entry point that registers DictIntStr with a Lua state.
 */
#pragma once
struct lua_State;

namespace Dorva {

struct Lua_DictIntStr {
    static void reg(lua_State* state);
};

}  // namespace Dorva
