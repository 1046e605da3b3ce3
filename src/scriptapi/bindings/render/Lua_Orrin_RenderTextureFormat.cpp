/*
 * Publishes the render texture formats as named integers cast from their own enum, which is
 * separate from the texture formats even where names such as `R8` and `ARGB32` occur in both.
 */
#include "scriptapi/bindings/render/Lua_Orrin_RenderTextureFormat.h"

#include "host/render/TextureFormat.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_RenderTextureFormat::reg(lua_State* state) {
    using E = Orrin::RenderTextureFormat;
    Lua::Enum(state, "Orrin.RenderTextureFormat",
              {
                  {"ARGB32", static_cast<lua_Integer>(E::ARGB32)},
                  {"Depth", static_cast<lua_Integer>(E::Depth)},
                  {"R8", static_cast<lua_Integer>(E::R8)},
                  {"Default", static_cast<lua_Integer>(E::Default)},
              });
}

}  // namespace Dorva
