#include "scriptapi/bindings/widgets/Lua_Dorva_UIRect.h"

#include "lua/Class.h"
#include "ui/widgets/controls/UIRect.h"

namespace Dorva {

// Nothing of its own: scripts find it, add it and pass it as the graphic it is.
void Lua_Dorva_UIRect::reg(lua_State* state) {
    Lua::Class<UIRect, Lua::NearestBound>(state, "Dorva.UIRect");
}

}  // namespace Dorva
