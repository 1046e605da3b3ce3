#include "scriptapi/bindings/ui/Lua_Orrin_UI_DefaultControls.h"

#include "host/object/SceneObject.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_DefaultControls::reg(lua_State* state) {
    using D = Orrin::DefaultControls;
    Lua::Class<D>(state, "Orrin.UI.DefaultControls")
        .Static("CreatePanel", &D::CreatePanel)
        .Static("CreateButton", &D::CreateButton)
        .Static("CreateText", &D::CreateText)
        .Static("CreateImage", &D::CreateImage)
        .Static("CreateRawImage", &D::CreateRawImage)
        .Static("CreateSlider", &D::CreateSlider)
        .Static("CreateScrollbar", &D::CreateScrollbar)
        .Static("CreateToggle", &D::CreateToggle)
        .Static("CreateInputField", &D::CreateInputField)
        .Static("CreateDropdown", &D::CreateDropdown)
        .Static("CreateScrollView", &D::CreateScrollView);
}

}  // namespace Dorva
