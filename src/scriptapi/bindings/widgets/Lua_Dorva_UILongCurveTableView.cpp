#include "scriptapi/bindings/widgets/Lua_Dorva_UILongCurveTableView.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UICurveTableView.h"

namespace Dorva {

void Lua_Dorva_UILongCurveTableView::reg(lua_State* state) {
    Lua::Class<UILongCurveTableView, UITableView>(state, "Dorva.UILongCurveTableView")
        .Property(
            "localPosY", +[](UILongCurveTableView& t) { return t.localPosY; });
}

}  // namespace Dorva
