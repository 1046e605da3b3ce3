#include "scriptapi/bindings/render/Lua_Orrin_MeshRenderer.h"

#include "host/render/MeshRenderer.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_MeshRenderer::reg(lua_State* state) {
    // Everything a script sets on it is the renderer's; the mesh comes from the mesh filter.
    Lua::Class<Orrin::MeshRenderer, Orrin::Renderer>(state, "Orrin.MeshRenderer");
}

}  // namespace Dorva
