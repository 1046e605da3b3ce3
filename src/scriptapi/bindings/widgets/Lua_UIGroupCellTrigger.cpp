/*
 * Exposes UIGroupCellTrigger to Lua with its two drag handlers.
 */
#include "scriptapi/bindings/widgets/Lua_UIGroupCellTrigger.h"

#include "lua/Class.h"
#include "ui/widgets/groups/UIGroupCellTrigger.h"

namespace Dorva {

void Lua_UIGroupCellTrigger::reg(lua_State* state) {
    using T = UIGroupCellTrigger;
    // Lua_UIGroupCell::reg names this class as its parent, so this registration must come before
    // that one.
    Lua::Class<T, Orrin::ScriptComponent>(state, "UIGroupCellTrigger")
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnEndDrag", &T::OnEndDrag);
}

}  // namespace Dorva
