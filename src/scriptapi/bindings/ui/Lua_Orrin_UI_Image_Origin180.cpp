#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin180.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_Origin180::reg(lua_State* state) {
    using E = Orrin::Image::Origin180;
    Lua::Enum(state, "Orrin.UI.Image.Origin180",
              {
                  {"Bottom", static_cast<lua_Integer>(E::Bottom)},
                  {"Left", static_cast<lua_Integer>(E::Left)},
                  {"Top", static_cast<lua_Integer>(E::Top)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
              });
}

}  // namespace Dorva
