#include "scriptapi/bindings/ui/Lua_Orrin_UI_SpriteState.h"

#include "host/render/Sprite.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_SpriteState::reg(lua_State* state) {
    using Orrin::SpriteState;
    Lua::Class<SpriteState>(state, "Orrin.UI.SpriteState")
        .Constructor<>()
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

}  // namespace Dorva
