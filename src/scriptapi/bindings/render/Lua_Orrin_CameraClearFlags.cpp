/*
 * Publishes the camera clear modes to Lua as named integers. The numbers are cast from the C++
 * enumerators, so a script value and the matching `clearFlags` value stay equal.
 */
#include "scriptapi/bindings/render/Lua_Orrin_CameraClearFlags.h"

#include "host/render/Camera.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_CameraClearFlags::reg(lua_State* state) {
    using E = Orrin::CameraClearFlags;
    Lua::Enum(state, "Orrin.CameraClearFlags",
              {
                  {"Skybox", static_cast<lua_Integer>(E::Skybox)},
                  {"SolidColor", static_cast<lua_Integer>(E::SolidColor)},
                  {"Depth", static_cast<lua_Integer>(E::Depth)},
                  {"Nothing", static_cast<lua_Integer>(E::Nothing)},
              });
}

}  // namespace Dorva
