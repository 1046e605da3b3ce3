#include "scriptapi/bindings/render/Lua_Orrin_Primitives.h"

#include "host/render/Primitives.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Primitives::reg(lua_State* state) {
    // A new mesh each call, held by the script like any mesh it makes.
    Lua::Class<Orrin::Primitives>(state, "Orrin.Primitives")
        .Static("Create", &Orrin::Primitives::Create);
}

}  // namespace Dorva
