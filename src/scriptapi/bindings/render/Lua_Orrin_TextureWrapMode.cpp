/*
 * Publishes the wrap modes as named integers cast from the host enum, the type behind the wrap
 * properties of textures, where each axis can have its own.
 */
#include "scriptapi/bindings/render/Lua_Orrin_TextureWrapMode.h"

#include "host/render/TextureFormat.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TextureWrapMode::reg(lua_State* state) {
    using E = Orrin::TextureWrapMode;
    Lua::Enum(state, "Orrin.TextureWrapMode",
              {
                  {"Repeat", static_cast<lua_Integer>(E::Repeat)},
                  {"Clamp", static_cast<lua_Integer>(E::Clamp)},
                  {"Mirror", static_cast<lua_Integer>(E::Mirror)},
              });
}

}  // namespace Dorva
