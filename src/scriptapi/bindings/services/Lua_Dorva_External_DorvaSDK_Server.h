#pragma once

struct lua_State;

namespace Dorva {

struct Lua_Dorva_External_DorvaSDK_Server {
    static void reg(lua_State* state);
};

}  // namespace Dorva
