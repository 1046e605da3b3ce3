#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskableGraphic.h"

#include "host/ui/MaskableGraphic.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_MaskableGraphic::reg(lua_State* state) {
    using Orrin::MaskableGraphic;
    Lua::Class<MaskableGraphic, Orrin::Graphic>(state, "Orrin.UI.MaskableGraphic")
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::setMaskable)
        .Property("onCullStateChanged", &MaskableGraphic::onCullStateChanged);
}

}  // namespace Dorva
