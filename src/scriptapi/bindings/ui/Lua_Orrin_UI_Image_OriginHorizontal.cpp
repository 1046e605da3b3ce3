#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_OriginHorizontal.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_OriginHorizontal::reg(lua_State* state) {
    using E = Orrin::Image::OriginHorizontal;
    Lua::Enum(state, "Orrin.UI.Image.OriginHorizontal",
              {
                  {"Left", static_cast<lua_Integer>(E::Left)},
                  {"Right", static_cast<lua_Integer>(E::Right)},
              });
}

}  // namespace Dorva
