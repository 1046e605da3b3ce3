/*
 * Publishes the mesh topologies to scripts as named integers, each cast from the host enumerator
 * so that a renumbering there carries over by itself.
 */
#include "scriptapi/bindings/render/Lua_Orrin_MeshTopology.h"

#include "host/render/Mesh.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_MeshTopology::reg(lua_State* state) {
    using E = Orrin::MeshTopology;
    Lua::Enum(state, "Orrin.MeshTopology",
              {
                  {"Triangles", static_cast<lua_Integer>(E::Triangles)},
                  {"Lines", static_cast<lua_Integer>(E::Lines)},
                  {"Points", static_cast<lua_Integer>(E::Points)},
              });
}

}  // namespace Dorva
