#include "scriptapi/bindings/ui/Lua_Orrin_UI_DefaultControls_Resources.h"

#include "host/render/Sprite.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_DefaultControls_Resources::reg(lua_State* state) {
    using R = Orrin::DefaultControls::Resources;
    Lua::Class<R>(state, "Orrin.UI.DefaultControls.Resources")
        .Constructor<>()
        .Field("standard", &R::standard)
        .Field("background", &R::background)
        .Field("inputField", &R::inputField)
        .Field("knob", &R::knob)
        .Field("checkmark", &R::checkmark)
        .Field("dropdown", &R::dropdown)
        .Field("mask", &R::mask);
}

}  // namespace Dorva
