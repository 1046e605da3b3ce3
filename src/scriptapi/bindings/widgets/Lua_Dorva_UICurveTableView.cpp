#include "scriptapi/bindings/widgets/Lua_Dorva_UICurveTableView.h"

#include "lua/Class.h"
#include "ui/widgets/lists/UICurveTableView.h"

namespace Dorva {

void Lua_Dorva_UICurveTableView::reg(lua_State* state) {
    Lua::Class<UICurveTableView, UITableView>(state, "Dorva.UICurveTableView")
        .Property(
            "localPosY", +[](UICurveTableView& t) { return t.localPosY; });
}

}  // namespace Dorva
