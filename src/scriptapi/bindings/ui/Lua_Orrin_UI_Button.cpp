#include "scriptapi/bindings/ui/Lua_Orrin_UI_Button.h"

#include "host/ui/Button.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Button::reg(lua_State* state) {
    using Orrin::Button;
    Lua::Class<Button, Orrin::Selectable>(state, "Orrin.UI.Button")
        .Property("onClick", &Button::onClick)
        .Method("OnPointerClick", &Button::OnPointerClick)
        .Method("OnSubmit", &Button::OnSubmit);
}

}  // namespace Dorva
