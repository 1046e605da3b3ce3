#include "scriptapi/bindings/widgets/Lua_Dorva_UIImage.h"

#include "scriptapi/bindings/widgets/NearestBase.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

void Lua_Dorva_UIImage::reg(lua_State* state) {
    BindUnderNearest<UIImage, Orrin::Image>(state, "Dorva.UIImage", [](auto& cls) {
        cls.Property("atlas", &UIImage::atlas, &UIImage::setAtlas)
            .Property("spriteName", &UIImage::spriteName, &UIImage::setSpriteName);
    });
}

}  // namespace Dorva
