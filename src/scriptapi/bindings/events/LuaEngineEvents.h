#pragma once
// The shared engine-event bindings by argument list. Each event class calls the `reg` of its
// signature before its own class, then names `Orrin::EngineEvent<...>` as its base.
struct lua_State;

namespace Dorva {

struct LuaEngineEvent_bool {
    static void reg(lua_State* state);
};
struct LuaEngineEvent_int {
    static void reg(lua_State* state);
};
struct LuaEngineEvent_float {
    static void reg(lua_State* state);
};
struct LuaEngineEvent_string {
    static void reg(lua_State* state);
};
struct LuaEngineEvent_string_int_int {
    static void reg(lua_State* state);
};
struct LuaEngineEvent_Vector2 {
    static void reg(lua_State* state);
};

}  // namespace Dorva
