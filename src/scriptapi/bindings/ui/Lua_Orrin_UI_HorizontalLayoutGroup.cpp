#include "scriptapi/bindings/ui/Lua_Orrin_UI_HorizontalLayoutGroup.h"

#include "host/ui/HorizontalLayoutGroup.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_HorizontalLayoutGroup::reg(lua_State* state) {
    Lua::Class<Orrin::HorizontalLayoutGroup, Orrin::HorizontalOrVerticalLayoutGroup>(
        state, "Orrin.UI.HorizontalLayoutGroup");
}

}  // namespace Dorva
