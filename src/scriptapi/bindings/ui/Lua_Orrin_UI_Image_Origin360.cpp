#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin360.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_Origin360::reg(lua_State* state) {
    using E = Orrin::Image::Origin360;
    Lua::Enum(state, "Orrin.UI.Image.Origin360",
              {
                  {"Bottom", static_cast<lua_Integer>(E::Bottom)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
                  {"Top", static_cast<lua_Integer>(E::Top)},
                  {"Left", static_cast<lua_Integer>(E::Left)},
              });
}

}  // namespace Dorva
