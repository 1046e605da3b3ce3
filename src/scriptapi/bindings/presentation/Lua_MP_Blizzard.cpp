/*
 * Registers `MP_Blizzard` with Lua as an `Orrin::Behaviour` subclass whose shader and settings are
 * bound as fields, leading underscores included in the script names.
 */
#include "scriptapi/bindings/presentation/Lua_MP_Blizzard.h"

#include "lua/Class.h"
#include "presentation/imageeffects/MP_Blizzard.h"

namespace Dorva {

void Lua_MP_Blizzard::reg(lua_State* state) {
    using M = MP_Blizzard;
    Lua::Class<M, Orrin::Behaviour>(state, "MP_Blizzard")
        .Field("BlizzardShader", &M::BlizzardShader)
        .Field("_Speed", &M::_Speed)
        .Field("DirectionX", &M::DirectionX)
        .Field("_Size", &M::_Size);
}

}  // namespace Dorva
