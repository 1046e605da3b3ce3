#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_OriginVertical.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_OriginVertical::reg(lua_State* state) {
    using E = Orrin::Image::OriginVertical;
    Lua::Enum(state, "Orrin.UI.Image.OriginVertical",
              {
                  {"Bottom", static_cast<lua_Integer>(E::Bottom)},
                  {"Top", static_cast<lua_Integer>(E::Top)},
              });
}

}  // namespace Dorva
