#include "scriptapi/bindings/ui/Lua_Orrin_UI_Mask.h"

#include "host/render/Camera.h"
#include "host/ui/Mask.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_Mask::reg(lua_State* state) {
    using Orrin::Mask;
    Lua::Class<Mask, Orrin::UIBehaviour>(state, "Orrin.UI.Mask")
        .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::setShowMaskGraphic)
        .Property("graphic", &Mask::graphic)
        .Method("MaskEnabled", &Mask::MaskEnabled)
        .Method("IsRaycastLocationValid", &Mask::IsRaycastLocationValid);
}

}  // namespace Dorva
