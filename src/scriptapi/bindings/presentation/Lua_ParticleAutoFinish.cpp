/*
 * Registers `ParticleAutoFinish` with Lua; the finish callback can be reached both as the field
 * `onParticleFinish` and through the method `SetCallback`.
 */
#include "scriptapi/bindings/presentation/Lua_ParticleAutoFinish.h"

#include "lua/Class.h"
#include "presentation/effects/ParticleAutoFinish.h"

namespace Dorva {

void Lua_ParticleAutoFinish::reg(lua_State* state) {
    using P = ParticleAutoFinish;
    Lua::Class<P, Orrin::Behaviour>(state, "ParticleAutoFinish")
        .Field("autoAction", &P::autoAction)
        .Field("onParticleFinish", &P::onParticleFinish)
        .Method("SetCallback", &P::SetCallback);
}

}  // namespace Dorva
