/*
 * Binds the skinned mesh renderer, adding its mesh, bones, root bone and offscreen switch, all
 * read-write.
 */
#include "scriptapi/bindings/render/Lua_Orrin_SkinnedMeshRenderer.h"

#include "host/render/SkinnedMeshRenderer.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_SkinnedMeshRenderer::reg(lua_State* state) {
    using Orrin::SkinnedMeshRenderer;
    // Materials, sorting and property blocks come from the renderer base, which is why the bind
    // list runs that registration before this one.
    Lua::Class<SkinnedMeshRenderer, Orrin::Renderer>(state, "Orrin.SkinnedMeshRenderer")
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh,
                  &SkinnedMeshRenderer::setSharedMesh)
        .Property("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::setBones)
        .Property("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::setRootBone)
        .Property("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen,
                  &SkinnedMeshRenderer::setUpdateWhenOffscreen);
}

}  // namespace Dorva
