/*
 * Publishes the depth texture modes to Lua as integers cast from the C++ enumerators, for use with
 * the camera's `depthTextureMode`.
 */
#include "scriptapi/bindings/render/Lua_Orrin_DepthTextureMode.h"

#include "host/render/Camera.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_DepthTextureMode::reg(lua_State* state) {
    using E = Orrin::DepthTextureMode;
    Lua::Enum(state, "Orrin.DepthTextureMode",
              {
                  {"None", static_cast<lua_Integer>(E::None)},
                  {"Depth", static_cast<lua_Integer>(E::Depth)},
              });
}

}  // namespace Dorva
