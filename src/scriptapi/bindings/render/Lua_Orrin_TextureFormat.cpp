/*
 * Publishes the pixel formats of ordinary textures as named integers cast from the host enum.
 */
#include "scriptapi/bindings/render/Lua_Orrin_TextureFormat.h"

#include "host/render/TextureFormat.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_TextureFormat::reg(lua_State* state) {
    using E = Orrin::TextureFormat;
    // Scripts see just the formats listed here. The names are typed by hand, so each string has to
    // match the enumerator beside it: a mismatch still compiles and would give scripts the wrong
    // format under a valid name.
    Lua::Enum(state, "Orrin.TextureFormat",
              {
                  {"Alpha8", static_cast<lua_Integer>(E::Alpha8)},
                  {"R8", static_cast<lua_Integer>(E::R8)},
                  {"RG16", static_cast<lua_Integer>(E::RG16)},
                  {"RGB24", static_cast<lua_Integer>(E::RGB24)},
                  {"RGBA32", static_cast<lua_Integer>(E::RGBA32)},
                  {"ARGB32", static_cast<lua_Integer>(E::ARGB32)},
                  {"RFloat", static_cast<lua_Integer>(E::RFloat)},
                  {"RGBAFloat", static_cast<lua_Integer>(E::RGBAFloat)},
                  {"ETC2_RGB", static_cast<lua_Integer>(E::ETC2_RGB)},
                  {"ETC2_RGBA8", static_cast<lua_Integer>(E::ETC2_RGBA8)},
              });
}

}  // namespace Dorva
