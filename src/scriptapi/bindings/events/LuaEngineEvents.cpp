#include "scriptapi/bindings/events/LuaEngineEvents.h"

#include "base/math/Vector.h"
#include "scriptapi/bindings/events/EngineEventBinding.h"

#include <cstdint>
#include <string>

namespace Dorva {

void LuaEngineEvent_bool::reg(lua_State* state) {
    EngineEventBinding<bool>::reg(state, "LuaEngineEvent_bool");
}
void LuaEngineEvent_int::reg(lua_State* state) {
    EngineEventBinding<std::int32_t>::reg(state, "LuaEngineEvent_int");
}
void LuaEngineEvent_float::reg(lua_State* state) {
    EngineEventBinding<float>::reg(state, "LuaEngineEvent_float");
}
void LuaEngineEvent_string::reg(lua_State* state) {
    EngineEventBinding<std::string>::reg(state, "LuaEngineEvent_string");
}
void LuaEngineEvent_string_int_int::reg(lua_State* state) {
    EngineEventBinding<std::string, std::int32_t, std::int32_t>::reg(
        state, "LuaEngineEvent_string_int_int");
}
void LuaEngineEvent_Vector2::reg(lua_State* state) {
    EngineEventBinding<Orrin::Vector2>::reg(state, "LuaEngineEvent_Vector2");
}

}  // namespace Dorva
