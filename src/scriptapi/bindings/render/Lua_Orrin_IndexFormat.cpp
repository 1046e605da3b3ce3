/*
 * Publishes the mesh index widths to Lua as integers cast from the C++ enumerators, matching the
 * mesh's `indexFormat` property.
 */
#include "scriptapi/bindings/render/Lua_Orrin_IndexFormat.h"

#include "host/render/Mesh.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_IndexFormat::reg(lua_State* state) {
    using E = Orrin::IndexFormat;
    Lua::Enum(state, "Orrin.IndexFormat",
              {
                  {"UInt16", static_cast<lua_Integer>(E::UInt16)},
                  {"UInt32", static_cast<lua_Integer>(E::UInt32)},
              });
}

}  // namespace Dorva
