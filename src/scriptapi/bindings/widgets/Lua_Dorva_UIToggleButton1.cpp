#include "scriptapi/bindings/widgets/Lua_Dorva_UIToggleButton1.h"

#include "lua/Class.h"
#include "ui/widgets/buttons/UIToggleButton1.h"

namespace Dorva {

// Nothing of its own: scripts find it and use it as the toggle it is.
void Lua_Dorva_UIToggleButton1::reg(lua_State* state) {
    Lua::Class<UIToggleButton1, Lua::NearestBound>(state, "Dorva.UIToggleButton1");
}

}  // namespace Dorva
