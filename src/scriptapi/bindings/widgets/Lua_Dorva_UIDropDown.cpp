#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UIDropDown.h"

namespace Dorva {

void Lua_Dorva_UIDropDown::reg(lua_State* state) {
    Lua::Class<UIDropDown, Orrin::Dropdown>(state, "Dorva.UIDropDown")
        .Property("onShowChanged", &UIDropDown::onShowChanged, &UIDropDown::setOnShowChanged);
}

}  // namespace Dorva
