#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin90.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_Origin90::reg(lua_State* state) {
    using E = Orrin::Image::Origin90;
    Lua::Enum(state, "Orrin.UI.Image.Origin90",
              {
                  {"BottomLeft", static_cast<lua_Integer>(E::BottomLeft)},
                  {"TopLeft", static_cast<lua_Integer>(E::TopLeft)},
                  {"TopRight", static_cast<lua_Integer>(E::TopRight)},
                  {"BottomRight", static_cast<lua_Integer>(E::BottomRight)},
              });
}

}  // namespace Dorva
