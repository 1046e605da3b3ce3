#include "scriptapi/bindings/widgets/Lua_Dorva_UITableViewCell.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UITableView.h"

namespace Dorva {

void Lua_Dorva_UITableViewCell::reg(lua_State* state) {
    using T = UITableViewCell;
    Lua::Class<T, UITableViewCellTrigger>(state, "Dorva.UITableViewCell")
        .Field("identifier", &T::identifier)
        .Field("dataIndex", &T::dataIndex)
        .Field("cellIndex", &T::cellIndex)
        .Field("active", &T::active)
        .Property(
            "state", +[](T& c) { return static_cast<int>(c.state()); },
            +[](T& c, int s) {
                if (s < 0 || s > 3) {
                    Orrin::ThrowArgumentRange("state");
                }
                c.setState(static_cast<T::State>(s));
            });
}

}  // namespace Dorva
