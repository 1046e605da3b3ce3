#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Dorva_SceneHelper {
    static void reg(lua_State* state);
};

}  // namespace Dorva
