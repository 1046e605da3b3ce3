#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_FillMethod.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_FillMethod::reg(lua_State* state) {
    using E = Orrin::Image::FillMethod;
    Lua::Enum(state, "Orrin.UI.Image.FillMethod",
              {
                  {"Horizontal", static_cast<lua_Integer>(E::Horizontal)},
                  {"Vertical", static_cast<lua_Integer>(E::Vertical)},
                  {"Radial90", static_cast<lua_Integer>(E::Radial90)},
                  {"Radial180", static_cast<lua_Integer>(E::Radial180)},
                  {"Radial360", static_cast<lua_Integer>(E::Radial360)},
              });
}

}  // namespace Dorva
