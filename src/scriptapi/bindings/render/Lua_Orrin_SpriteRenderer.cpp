/*
 * Binds the sprite renderer: its sprite, colour and two flip switches, all read-write. What it
 * shares with other renderers comes from the base, so that must be registered first.
 */
#include "scriptapi/bindings/render/Lua_Orrin_SpriteRenderer.h"

#include "host/render/SpriteRenderer.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_SpriteRenderer::reg(lua_State* state) {
    using Orrin::SpriteRenderer;
    Lua::Class<SpriteRenderer, Orrin::Renderer>(state, "Orrin.SpriteRenderer")
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::setColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY);
}

}  // namespace Dorva
