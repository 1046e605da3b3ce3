/*
 * Gives scripts access to Delay's waiting time and methods. The useDelayInStart flag is a static
 * property, so it is shared and not kept per component.
 */
#include "scriptapi/bindings/presentation/Lua_Delay.h"

#include "lua/Class.h"
#include "presentation/effects/Delay.h"

namespace Dorva {

void Lua_Delay::reg(lua_State* state) {
    Lua::Class<Delay, Orrin::ScriptComponent>(state, "Delay")
        .Field("delayTime", &Delay::delayTime)
        .StaticProperty("useDelayInStart", &Delay::useDelayInStart, &Delay::setUseDelayInStart)
        .Method("SetActive", &Delay::SetActive)
        .Method("DelayFunc", &Delay::DelayFunc);
}

}  // namespace Dorva
