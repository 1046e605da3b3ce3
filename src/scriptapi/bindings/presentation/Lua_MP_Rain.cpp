/*
 * Registers `MP_Rain` with Lua as an `Orrin::Behaviour` subclass; its shader and rain settings are
 * plain member bindings, with no conversion or check added here.
 */
#include "scriptapi/bindings/presentation/Lua_MP_Rain.h"

#include "lua/Class.h"
#include "presentation/imageeffects/MP_Rain.h"

namespace Dorva {

void Lua_MP_Rain::reg(lua_State* state) {
    using M = MP_Rain;
    Lua::Class<M, Orrin::Behaviour>(state, "MP_Rain")
        .Field("MPRainShader", &M::MPRainShader)
        .Field("Intensity", &M::Intensity)
        .Field("DirectionX", &M::DirectionX)
        .Field("Size", &M::Size)
        .Field("Speed", &M::Speed)
        .Field("Distortion", &M::Distortion);
}

}  // namespace Dorva
