#include "scriptapi/bindings/ui/Lua_Orrin_UI_BaseMeshEffect.h"

#include "host/ui/BaseMeshEffect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_BaseMeshEffect::reg(lua_State* state) {
    using Orrin::BaseMeshEffect;
    Lua::Class<BaseMeshEffect, Orrin::UIBehaviour>(state, "Orrin.UI.BaseMeshEffect")
        .Property("graphic", &BaseMeshEffect::graphic);
}

}  // namespace Dorva
