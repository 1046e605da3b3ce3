#include "scriptapi/bindings/ui/Lua_Orrin_RenderMode.h"

#include "host/ui/Canvas.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_RenderMode::reg(lua_State* state) {
    using E = Orrin::RenderMode;
    Lua::Enum(state, "Orrin.RenderMode",
              {
                  {"ScreenSpaceOverlay", static_cast<lua_Integer>(E::ScreenSpaceOverlay)},
                  {"ScreenSpaceCamera", static_cast<lua_Integer>(E::ScreenSpaceCamera)},
                  {"WorldSpace", static_cast<lua_Integer>(E::WorldSpace)},
              });
}

}  // namespace Dorva
