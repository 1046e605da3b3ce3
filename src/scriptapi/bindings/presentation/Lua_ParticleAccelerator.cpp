/*
 * Registers `ParticleAccelerator` with Lua, giving scripts its speed and `Accelerate`. `Awake`,
 * `OnEnable` and `OnDisable` are bound too, so a script can call them by hand.
 */
#include "scriptapi/bindings/presentation/Lua_ParticleAccelerator.h"

#include "lua/Class.h"
#include "presentation/effects/ParticleAccelerator.h"

namespace Dorva {

void Lua_ParticleAccelerator::reg(lua_State* state) {
    using P = ParticleAccelerator;
    Lua::Class<P, Orrin::Behaviour>(state, "ParticleAccelerator")
        .Field("speed", &P::speed)
        .Method("Accelerate", &P::Accelerate)
        .Method("Awake", &P::Awake)
        .Method("OnEnable", &P::OnEnable)
        .Method("OnDisable", &P::OnDisable);
}

}  // namespace Dorva
