#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollViewCell.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UIScrollView.h"

namespace Dorva {

void Lua_Dorva_UIScrollViewCell::reg(lua_State* state) {
    using T = UIScrollViewCell;
    Lua::Class<T, UIScrollViewCellTrigger>(state, "Dorva.UIScrollViewCell")
        .Field("identifier", &T::identifier)
        .Field("dataIndex", &T::dataIndex)
        .Field("cellIndex", &T::cellIndex)
        .Field("active", &T::active);
}

}  // namespace Dorva
