/*
 * Publishes the kinds of built-in shape to scripts as named integers cast from the host enum; a
 * new enumerator stays unknown to scripts until a row with its name is added below.
 */
#include "scriptapi/bindings/render/Lua_Orrin_PrimitiveType.h"

#include "host/render/Primitives.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_PrimitiveType::reg(lua_State* state) {
    using E = Orrin::PrimitiveType;
    Lua::Enum(state, "Orrin.PrimitiveType",
              {
                  {"Quad", static_cast<lua_Integer>(E::Quad)},
                  {"Plane", static_cast<lua_Integer>(E::Plane)},
                  {"Cube", static_cast<lua_Integer>(E::Cube)},
                  {"Sphere", static_cast<lua_Integer>(E::Sphere)},
                  {"Cylinder", static_cast<lua_Integer>(E::Cylinder)},
              });
}

}  // namespace Dorva
