#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_ScrollbarVisibility.h"

#include "host/ui/ScrollRect.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_ScrollRect_ScrollbarVisibility::reg(lua_State* state) {
    using E = Orrin::ScrollRect::ScrollbarVisibility;
    Lua::Enum(
        state, "Orrin.UI.ScrollRect.ScrollbarVisibility",
        {
            {"Permanent", static_cast<lua_Integer>(E::Permanent)},
            {"AutoHide", static_cast<lua_Integer>(E::AutoHide)},
            {"AutoHideAndExpandViewport", static_cast<lua_Integer>(E::AutoHideAndExpandViewport)},
        });
}

}  // namespace Dorva
