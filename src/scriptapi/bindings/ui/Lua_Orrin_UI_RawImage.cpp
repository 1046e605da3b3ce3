#include "scriptapi/bindings/ui/Lua_Orrin_UI_RawImage.h"

#include "host/render/Texture.h"
#include "host/ui/RawImage.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_UI_RawImage::reg(lua_State* state) {
    using Orrin::RawImage;
    Lua::Class<RawImage, Orrin::MaskableGraphic>(state, "Orrin.UI.RawImage")
        .Property("texture", &RawImage::texture, &RawImage::setTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
}

}  // namespace Dorva
