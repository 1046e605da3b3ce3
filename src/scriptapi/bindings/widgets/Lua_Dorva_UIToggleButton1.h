#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Dorva_UIToggleButton1 {
    static void reg(lua_State* state);
};

}  // namespace Dorva
