#include "scriptapi/bindings/ui/Lua_Orrin_UI_VerticalLayoutGroup.h"

#include "host/ui/VerticalLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_VerticalLayoutGroup::reg(lua_State* state) {
    Lua::Class<Orrin::VerticalLayoutGroup, Orrin::HorizontalOrVerticalLayoutGroup>(
        state, "Orrin.UI.VerticalLayoutGroup");
}

}  // namespace Dorva
