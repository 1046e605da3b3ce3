/*
 * Exposes UIDepth to Lua as a script component.
 */
#include "scriptapi/bindings/widgets/Lua_UIDepth.h"

#include "lua/Class.h"
#include "ui/widgets/depth/UIDepth.h"

namespace Dorva {

void Lua_UIDepth::reg(lua_State* state) {
    // The sorting layer name can be set only through its method, while order and isUI are open to
    // direct reads and writes.
    Lua::Class<UIDepth, Orrin::ScriptComponent>(state, "UIDepth")
        .Method("SetSortingLayerName", &UIDepth::SetSortingLayerName)
        .Field("order", &UIDepth::order)
        .Field("isUI", &UIDepth::isUI);
}

}  // namespace Dorva
