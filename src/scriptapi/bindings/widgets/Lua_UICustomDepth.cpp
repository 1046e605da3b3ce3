/*
 * Exposes UICustomDepth to Lua as a script component, with its sorting settings as fields and a
 * method to update the layer.
 */
#include "scriptapi/bindings/widgets/Lua_UICustomDepth.h"

#include "lua/Class.h"
#include "ui/widgets/depth/UICustomDepth.h"

namespace Dorva {

void Lua_UICustomDepth::reg(lua_State* state) {
    // Field writes bypass UICustomDepth's methods, so assigning order or sortLayerName does not by
    // itself call UpdateSortLayer.
    Lua::Class<UICustomDepth, Orrin::ScriptComponent>(state, "UICustomDepth")
        .Method("UpdateSortLayer", &UICustomDepth::UpdateSortLayer)
        .Field("sortLayerName", &UICustomDepth::sortLayerName)
        .Field("order", &UICustomDepth::order)
        .Field("isUI", &UICustomDepth::isUI)
        .Field("isBone", &UICustomDepth::isBone);
}

}  // namespace Dorva
