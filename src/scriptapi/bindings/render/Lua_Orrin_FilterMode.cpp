/*
 * Publishes the texture filter modes to Lua as integers cast from the C++ enumerators, so no
 * number is repeated here by hand.
 */
#include "scriptapi/bindings/render/Lua_Orrin_FilterMode.h"

#include "host/render/TextureFormat.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_FilterMode::reg(lua_State* state) {
    using E = Orrin::FilterMode;
    Lua::Enum(state, "Orrin.FilterMode",
              {
                  {"Point", static_cast<lua_Integer>(E::Point)},
                  {"Bilinear", static_cast<lua_Integer>(E::Bilinear)},
                  {"Trilinear", static_cast<lua_Integer>(E::Trilinear)},
              });
}

}  // namespace Dorva
