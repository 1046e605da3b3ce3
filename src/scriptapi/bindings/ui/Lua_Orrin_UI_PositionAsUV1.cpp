#include "scriptapi/bindings/ui/Lua_Orrin_UI_PositionAsUV1.h"

#include "host/ui/BaseMeshEffect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_PositionAsUV1::reg(lua_State* state) {
    Lua::Class<Orrin::PositionAsUV1, Orrin::BaseMeshEffect>(state, "Orrin.UI.PositionAsUV1");
}

}  // namespace Dorva
