#pragma once
struct lua_State;

namespace Dorva {

struct Lua_GuideMask {
    static void reg(lua_State* state);
};

}  // namespace Dorva
