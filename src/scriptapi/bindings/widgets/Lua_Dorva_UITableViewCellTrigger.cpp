#include "scriptapi/bindings/widgets/Lua_Dorva_UITableViewCellTrigger.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UITableView.h"

namespace Dorva {

void Lua_Dorva_UITableViewCellTrigger::reg(lua_State* state) {
    using T = UITableViewCellTrigger;
    Lua::Class<T, Lua::NearestBound>(state, "Dorva.UITableViewCellTrigger")
        .Property("tableView", &T::tableView, &T::setTableView)
        .Property("tableViewCell", &T::tableViewCell, &T::setTableViewCell)
        .Method("OnPointerClick", &T::OnPointerClick)
        .Method("OnPointerDown", &T::OnPointerDown)
        .Method("OnPointerUp", &T::OnPointerUp);
}

}  // namespace Dorva
