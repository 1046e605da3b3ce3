#include "scriptapi/bindings/core/Lua_Dorva_Assets_ResourceLocation.h"

#include "lua/Class.h"

namespace Dorva {

void Lua_Dorva_Assets_ResourceLocation::reg(lua_State* state) {
    Lua::Enum(state, "Dorva.Assets.ResourceLocation",
              {{"Local", 0}, {"HotUpdate", 1}, {"PkgUpdate", 2}});
}

}  // namespace Dorva
