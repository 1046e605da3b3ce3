#pragma once
struct lua_State;

namespace Dorva {

struct Lua_TimeUtil {
    static void reg(lua_State* state);
};

}  // namespace Dorva
