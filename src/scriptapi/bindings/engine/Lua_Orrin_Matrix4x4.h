#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_Matrix4x4 {
    static void reg(lua_State* state);
};

}  // namespace Dorva
