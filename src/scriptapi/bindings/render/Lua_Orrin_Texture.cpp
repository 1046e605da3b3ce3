/*
 * Binds the base class of the texture types, with sampling settings that can be changed and size,
 * mipmap count and dimension that can only be read.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Texture.h"

#include "host/render/Texture.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_Texture::reg(lua_State* state) {
    using Orrin::Texture;
    // `wrapMode` writes through a setter of its own but reads the U axis, so with U at clamp and V
    // at repeat it reads as clamp.
    Lua::Class<Texture, Orrin::Object>(state, "Orrin.Texture")
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Property(
            "texelSize", +[](Texture& t) { return FromGlm(t.texelSize()); })
        .Property("filterMode", &Texture::filterMode, &Texture::setFilterMode)
        .Property("wrapMode", &Texture::wrapModeU, &Texture::setWrapMode)
        .Property("wrapModeU", &Texture::wrapModeU, &Texture::setWrapModeU)
        .Property("wrapModeV", &Texture::wrapModeV, &Texture::setWrapModeV)
        .Property("wrapModeW", &Texture::wrapModeW, &Texture::setWrapModeW)
        .Property("anisoLevel", &Texture::anisoLevel, &Texture::setAnisoLevel)
        .Property("mipmapCount", &Texture::mipmapCount)
        .Property("dimension", &Texture::dimension);
}

}  // namespace Dorva
