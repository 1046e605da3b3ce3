/*
 * Binds sprites as objects made through a static `Create` and then only read: none of the
 * properties has a setter, so a different rectangle or pivot means a new sprite.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Sprite.h"

#include "host/render/Sprite.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Sprite::reg(lua_State* state) {
    using Orrin::Rect;
    using Orrin::Shared;
    using Orrin::Sprite;
    using Orrin::Texture;
    using Orrin::Vector2;
    using Orrin::Vector4;
    // `rect` and `textureRect` share one getter and so give equal values.
    Lua::Class<Sprite, Orrin::Object>(state, "Orrin.Sprite")
        .Static(
            "Create",
            +[](const Shared<Texture>& t, const Rect& rect) { return Sprite::Create(t, rect); })
        .Static(
            "Create", +[](const Shared<Texture>& t, const Rect& rect,
                          Vector2 pivot) { return Sprite::Create(t, rect, pivot); })
        .Static(
            "Create",
            +[](const Shared<Texture>& t, const Rect& rect, Vector2 pivot, float pixelsPerUnit) {
                // The three shorter forms leave their missing arguments to the host; the entry
                // after this one binds the full function by address.
                return Sprite::Create(t, rect, pivot, pixelsPerUnit);
            })
        .Static("Create", &Sprite::Create)
        .Property("texture", &Sprite::texture)
        .Property("rect", &Sprite::rect)
        .Property("textureRect", &Sprite::rect)
        .Property("pivot", &Sprite::pivot)
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Property("border", &Sprite::border);
}

}  // namespace Dorva
