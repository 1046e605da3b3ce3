/*
 * Exposes UILongPress to Lua as a script component.
 */
#include "scriptapi/bindings/widgets/Lua_UILongPress.h"

#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/buttons/UILongPress.h"

namespace Dorva {

void Lua_UILongPress::reg(lua_State* state) {
    // The callback can be set but not read back, and setting it replaces the earlier one; duration
    // is open both ways.
    Lua::Class<UILongPress, Orrin::ScriptComponent>(state, "UILongPress")
        .WriteOnly(
            "OnLongPress", +[](UILongPress& p, Orrin::Action cb) { p.OnLongPress = std::move(cb); })
        .Field("duration", &UILongPress::duration);
}

}  // namespace Dorva
