/*
 * Registers `Graphics` with Lua as a holder of static `Blit` calls. The three forms differ in
 * argument count, from two to four, and the source's address is passed on from a reference, so it
 * is never null.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Graphics.h"

#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Graphics::reg(lua_State* state) {
    using Orrin::Graphics;
    using Orrin::Material;
    using Orrin::RenderTexture;
    using Orrin::Texture;
    // The source must be a live texture; a nil destination is the screen.
    Lua::Class<Graphics>(state, "Orrin.Graphics")
        .Static(
            "Blit", +[](Texture& source,
                        RenderTexture* destination) { Graphics::Blit(&source, destination); })
        .Static(
            "Blit", +[](Texture& source, RenderTexture* destination,
                        Material& material) { Graphics::Blit(&source, destination, &material); })
        .Static(
            "Blit", +[](Texture& source, RenderTexture* destination, Material& material, int pass) {
                // The pass index goes on unchanged; nothing is clamped at this level.
                Graphics::Blit(&source, destination, &material, pass);
            });
}

}  // namespace Dorva
