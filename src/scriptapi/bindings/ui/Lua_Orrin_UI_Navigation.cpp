#include "scriptapi/bindings/ui/Lua_Orrin_UI_Navigation.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Navigation::reg(lua_State* state) {
    using Orrin::Navigation;
    Lua::Class<Navigation>(state, "Orrin.UI.Navigation")
        .Constructor<>()
        .Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight)
        .StaticProperty("defaultNavigation", &Navigation::defaultNavigation);
}

}  // namespace Dorva
