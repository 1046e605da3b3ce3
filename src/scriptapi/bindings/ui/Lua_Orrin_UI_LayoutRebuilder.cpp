#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutRebuilder.h"

#include "host/object/RectTransform.h"
#include "host/ui/LayoutRebuilder.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_LayoutRebuilder::reg(lua_State* state) {
    using Orrin::LayoutRebuilder;
    Lua::Class<LayoutRebuilder>(state, "Orrin.UI.LayoutRebuilder")
        .Static("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild)
        .Static("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate);
}

}  // namespace Dorva
