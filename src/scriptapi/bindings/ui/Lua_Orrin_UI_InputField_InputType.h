#pragma once
struct lua_State;

namespace Dorva {

struct Lua_Orrin_UI_InputField_InputType {
    static void reg(lua_State* state);
};

}  // namespace Dorva
