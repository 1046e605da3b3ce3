#include "scriptapi/bindings/views/Lua_Dorva_UIScriptableView.h"

#include "lua/Class.h"
#include "ui/views/UIScriptableView.h"

namespace Dorva {

void Lua_Dorva_UIScriptableView::reg(lua_State* state) {
    Lua::Class<UIScriptableView>(state, "Dorva.UIScriptableView")
        .Raw("GetComponents", &UIScriptableView::GetComponents, true);
}

}  // namespace Dorva
