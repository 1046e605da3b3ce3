/*
 * Registers `MP_Frost` with Lua as an `Orrin::Behaviour` subclass, binding its amount and shader
 * directly to the C++ members.
 */
#include "scriptapi/bindings/presentation/Lua_MP_Frost.h"

#include "lua/Class.h"
#include "presentation/imageeffects/MP_Frost.h"

namespace Dorva {

void Lua_MP_Frost::reg(lua_State* state) {
    using M = MP_Frost;
    Lua::Class<M, Orrin::Behaviour>(state, "MP_Frost")
        .Field("FrostAmount", &M::FrostAmount)
        .Field("MPFrostShader", &M::MPFrostShader);
}

}  // namespace Dorva
