/*
 * Exposes ToggleSound to Lua with two methods, two per-instance fields and one class-wide switch.
 */
#include "scriptapi/bindings/widgets/Lua_ToggleSound.h"

#include "lua/Class.h"
#include "ui/widgets/buttons/ToggleSound.h"

namespace Dorva {

void Lua_ToggleSound::reg(lua_State* state) {
    // soundEnable goes through a getter and setter on the class itself, so a write affects more
    // than one component, whereas soundId and isEnable belong to the instance.
    Lua::Class<ToggleSound, Orrin::ScriptComponent>(state, "ToggleSound")
        .Method("ValueChanged", &ToggleSound::ValueChanged)
        .Method("Play", &ToggleSound::Play)
        .Field("soundId", &ToggleSound::soundId)
        .Field("isEnable", &ToggleSound::isEnable)
        .StaticProperty("soundEnable", &ToggleSound::soundEnable, &ToggleSound::setSoundEnable);
}

}  // namespace Dorva
