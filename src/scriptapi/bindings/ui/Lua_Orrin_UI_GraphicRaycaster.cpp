#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRaycaster.h"

#include "host/ui/GraphicRaycaster.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_UI_GraphicRaycaster::reg(lua_State* state) {
    using Orrin::GraphicRaycaster;
    Lua::Class<GraphicRaycaster, Orrin::BaseRaycaster>(state, "Orrin.UI.GraphicRaycaster")
        .Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
                  &GraphicRaycaster::setIgnoreReversedGraphics)
        .Property("blockingObjects", &GraphicRaycaster::blockingObjects,
                  &GraphicRaycaster::setBlockingObjects)
        .Property("blockingMask", &GraphicRaycaster::blockingMask,
                  &GraphicRaycaster::setBlockingMask);
}

}  // namespace Dorva
