/*
 * Registers `MP_Storm` with Lua as an `Orrin::Behaviour` subclass, binding rain and lightning
 * settings as fields of one component. The member pointers are checked at compile time, but the
 * script names are free strings.
 */
#include "scriptapi/bindings/presentation/Lua_MP_Storm.h"

#include "lua/Class.h"
#include "presentation/imageeffects/MP_Storm.h"

namespace Dorva {

void Lua_MP_Storm::reg(lua_State* state) {
    using M = MP_Storm;
    Lua::Class<M, Orrin::Behaviour>(state, "MP_Storm")
        .Field("MPStormShader", &M::MPStormShader)
        .Field("RainIntensity", &M::RainIntensity)
        .Field("DirectionX", &M::DirectionX)
        .Field("Size", &M::Size)
        .Field("Speed", &M::Speed)
        .Field("Distortion", &M::Distortion)
        .Field("LightningIntensity", &M::LightningIntensity)
        .Field("StormFlashOnOff", &M::StormFlashOnOff);
}

}  // namespace Dorva
