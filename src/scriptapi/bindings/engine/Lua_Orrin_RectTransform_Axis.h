#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_RectTransform_Axis {
    static void reg(lua_State* state);
};

}  // namespace Dorva
