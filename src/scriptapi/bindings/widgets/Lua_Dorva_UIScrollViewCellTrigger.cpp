#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollViewCellTrigger.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UIScrollView.h"

namespace Dorva {

void Lua_Dorva_UIScrollViewCellTrigger::reg(lua_State* state) {
    using T = UIScrollViewCellTrigger;
    Lua::Class<T, Lua::NearestBound>(state, "Dorva.UIScrollViewCellTrigger")
        .Property("scrollView", &T::scrollView, &T::setScrollView)
        .Property("scrollViewCell", &T::scrollViewCell, &T::setScrollViewCell);
}

}  // namespace Dorva
