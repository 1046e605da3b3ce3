#include "scriptapi/bindings/ui/Lua_Orrin_UI_Shadow.h"

#include "host/ui/BaseMeshEffect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Shadow::reg(lua_State* state) {
    using Orrin::Shadow;
    Lua::Class<Shadow, Orrin::BaseMeshEffect>(state, "Orrin.UI.Shadow")
        .Property("effectColor", &Shadow::effectColor, &Shadow::setEffectColor)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::setEffectDistance)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::setUseGraphicAlpha);
}

}  // namespace Dorva
