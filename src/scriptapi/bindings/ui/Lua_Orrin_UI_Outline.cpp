#include "scriptapi/bindings/ui/Lua_Orrin_UI_Outline.h"

#include "host/ui/BaseMeshEffect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Outline::reg(lua_State* state) {
    Lua::Class<Orrin::Outline, Orrin::Shadow>(state, "Orrin.UI.Outline");
}

}  // namespace Dorva
