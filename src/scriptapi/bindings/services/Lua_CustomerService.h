#pragma once

struct lua_State;

namespace Dorva {

struct Lua_CustomerService {
    static void reg(lua_State* state);
};

}  // namespace Dorva
