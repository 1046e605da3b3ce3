/*
 * Binds the members shared by the renderer classes: materials, property blocks, sorting and the
 * read-only visibility and bounds. Subclasses name this class as their base, so it must be
 * registered before them. Property blocks arrive in a shared holder that may be empty, and the two
 * block methods treat that case differently.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Renderer.h"

#include "host/render/Renderer.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

#include <memory>

namespace Dorva {

void Lua_Orrin_Renderer::reg(lua_State* state) {
    using Block = std::shared_ptr<Orrin::MaterialPropertyBlock>;
    using Orrin::Renderer;
    Lua::Class<Renderer, Orrin::Behaviour>(state, "Orrin.Renderer")
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::setSharedMaterial)
        .Property("material", &Renderer::material, &Renderer::setMaterial)
        .Property(
            "materials", &Renderer::materials,
            +[](Renderer& r, const std::vector<Orrin::Shared<Orrin::Material>>& all) {
                // Assigning `materials` takes the same path as assigning `sharedMaterials`; only
                // the getters of the two properties differ.
                r.setSharedMaterials(all);
            })
        .Method(
            "SetPropertyBlock",
            +[](Renderer& r, const Block& block) {
                // A null block is accepted here and becomes a default-constructed one, so the host
                // still receives a real object to read.
                r.SetPropertyBlock(block ? *block : Orrin::MaterialPropertyBlock());
            })
        .Method(
            "GetPropertyBlock",
            +[](Renderer& r, const Block& block) {
                if (!block) {
                    // Unlike the setter, this call needs a block from the caller, and the check
                    // must come before the dereference below.
                    Orrin::ThrowArgumentNull("properties");
                }
                r.GetPropertyBlock(*block);
            })
        .Property("sortingLayerID", &Renderer::sortingLayerID, &Renderer::setSortingLayerID)
        .Property(
            "sortingLayerName", &Renderer::sortingLayerName,
            +[](Renderer& r, const std::string& name) { r.setSortingLayerName(name); })
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder)
        .Property("isVisible", &Renderer::isVisible)
        .Property("bounds", &Renderer::bounds);
}

}  // namespace Dorva
