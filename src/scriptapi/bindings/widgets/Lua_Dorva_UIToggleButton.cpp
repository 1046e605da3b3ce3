#include "scriptapi/bindings/widgets/Lua_Dorva_UIToggleButton.h"

#include "lua/Class.h"
#include "ui/widgets/buttons/UIToggleButton.h"

namespace Dorva {

// Nothing of its own: scripts find it and use it as the toggle it is.
void Lua_Dorva_UIToggleButton::reg(lua_State* state) {
    Lua::Class<UIToggleButton, Lua::NearestBound>(state, "Dorva.UIToggleButton");
}

}  // namespace Dorva
