#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_UI_FontUpdateTracker {
    static void reg(lua_State* state);
};

}  // namespace Dorva
