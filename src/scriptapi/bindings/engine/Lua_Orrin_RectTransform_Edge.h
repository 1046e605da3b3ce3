#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_RectTransform_Edge {
    static void reg(lua_State* state);
};

}  // namespace Dorva
