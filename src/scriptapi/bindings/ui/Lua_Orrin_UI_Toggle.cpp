#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle.h"

#include "host/ui/Graphic.h"
#include "host/ui/Toggle.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Toggle::reg(lua_State* state) {
    using Orrin::Toggle;
    Lua::Class<Toggle, Orrin::Selectable>(state, "Orrin.UI.Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::setIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Property("group", &Toggle::group, &Toggle::setGroup)
        .Property("graphic", &Toggle::graphic, &Toggle::setGraphic)
        .Property("toggleTransition", &Toggle::toggleTransition, &Toggle::setToggleTransition)
        .Property("onValueChanged", &Toggle::onValueChanged)
        .Method("OnPointerClick", &Toggle::OnPointerClick)
        .Method("OnSubmit", &Toggle::OnSubmit);
}

}  // namespace Dorva
