#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Type.h"

#include "host/ui/Image.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Image_Type::reg(lua_State* state) {
    using E = Orrin::Image::Type;
    Lua::Enum(state, "Orrin.UI.Image.Type",
              {
                  {"Simple", static_cast<lua_Integer>(E::Simple)},
                  {"Sliced", static_cast<lua_Integer>(E::Sliced)},
                  {"Tiled", static_cast<lua_Integer>(E::Tiled)},
                  {"Filled", static_cast<lua_Integer>(E::Filled)},
              });
}

}  // namespace Dorva
