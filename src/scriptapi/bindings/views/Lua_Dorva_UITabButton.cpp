#include "scriptapi/bindings/views/Lua_Dorva_UITabButton.h"

#include "lua/Class.h"
#include "ui/views/UITabButton.h"

namespace Dorva {

void Lua_Dorva_UITabButton::reg(lua_State* state) {
    // Its script parent is the toggle when the toggle is bound, else the nearest bound base.
    if (Lua::TryClassFor<Orrin::Toggle>(state)) {
        Lua::Class<UITabButton, Orrin::Toggle>(state, "Dorva.UITabButton");
    } else {
        Lua::Class<UITabButton, Orrin::Component>(state, "Dorva.UITabButton");
    }
}

}  // namespace Dorva
