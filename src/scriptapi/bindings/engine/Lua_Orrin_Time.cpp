#include "scriptapi/bindings/engine/Lua_Orrin_Time.h"

#include "host/platform/Time.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Time::reg(lua_State* state) {
    using Orrin::Time;
    Lua::Class<Time>(state, "Orrin.Time")
        .StaticProperty("frameCount", &Time::frameCount)
        .StaticProperty("time", &Time::time)
        .StaticProperty("deltaTime", &Time::deltaTime)
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .StaticProperty("smoothDeltaTime", &Time::smoothDeltaTime)
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .StaticProperty("fixedTime", &Time::fixedTime)
        .StaticProperty("inFixedTimeStep", &Time::inFixedTimeStep)
        .StaticProperty("timeScale", &Time::timeScale, &Time::setTimeScale)
        .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::setFixedDeltaTime)
        .StaticProperty("maximumDeltaTime", &Time::maximumDeltaTime, &Time::setMaximumDeltaTime);
}

}  // namespace Dorva
