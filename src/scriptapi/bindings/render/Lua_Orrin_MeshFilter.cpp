/*
 * Binds the mesh filter as a component whose two mesh properties each go straight to their own
 * host getter and setter.
 */
#include "scriptapi/bindings/render/Lua_Orrin_MeshFilter.h"

#include "host/render/MeshFilter.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_MeshFilter::reg(lua_State* state) {
    using Orrin::MeshFilter;
    Lua::Class<MeshFilter, Orrin::Component>(state, "Orrin.MeshFilter")
        .Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh)
        .Property("mesh", &MeshFilter::mesh, &MeshFilter::setMesh);
}

}  // namespace Dorva
