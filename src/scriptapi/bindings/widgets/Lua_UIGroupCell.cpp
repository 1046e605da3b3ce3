/*
 * Exposes UIGroupCell to Lua as a subclass of UIGroupCellTrigger.
 */
#include "scriptapi/bindings/widgets/Lua_UIGroupCell.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "ui/widgets/groups/UIGroupCell.h"

namespace Dorva {

void Lua_UIGroupCell::reg(lua_State* state) {
    using C = UIGroupCell;
    // The drag handlers are bound on the parent and not repeated here. Lua_UIGroupCellTrigger::reg
    // therefore has to run first, which the order in BindCustom::GetBindList ensures.
    Lua::Class<C, UIGroupCellTrigger>(state, "UIGroupCell")
        .Method("GetIndex", &C::GetIndex)
        .Method("OnButtonClick", &C::OnButtonClick)
        .Method("OnSelected", &C::OnSelected)
        .Method("OnDeselected", &C::OnDeselected)
        .Field("render", &C::render)
        .Field("rendererName", &C::rendererName);
}

}  // namespace Dorva
