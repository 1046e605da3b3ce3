/*
 * Exposes UIImageFont to Lua with its atlas and sprite name.
 */
#include "scriptapi/bindings/widgets/Lua_UIImageFont.h"

#include "scriptapi/bindings/widgets/NearestBase.h"
#include "ui/widgets/locale/UIImageFont.h"
#include "ui/widgets/text/UIAtlas.h"

namespace Dorva {

void Lua_UIImageFont::reg(lua_State* state) {
    // The parent is Orrin::Image if that is already bound, otherwise Orrin::Behaviour. The lambda
    // takes auto& because the class object's type differs between the two cases.
    BindUnderNearest<UIImageFont, Orrin::Image>(state, "UIImageFont", [](auto& cls) {
        cls.Property("atlas", &UIImageFont::atlas, &UIImageFont::setAtlas)
            .Property("spriteName", &UIImageFont::spriteName, &UIImageFont::setSpriteName);
    });
}

}  // namespace Dorva
