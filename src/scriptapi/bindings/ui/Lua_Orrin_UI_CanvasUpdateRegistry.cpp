#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasUpdateRegistry.h"

#include "host/ui/CanvasUpdateRegistry.h"
#include "lua/Class.h"

namespace Dorva {

// Elements register themselves from native code; scripts ask where the rebuild stands and may
// run it now.
void Lua_Orrin_UI_CanvasUpdateRegistry::reg(lua_State* state) {
    using Orrin::CanvasUpdateRegistry;
    Lua::Class<CanvasUpdateRegistry>(state, "Orrin.UI.CanvasUpdateRegistry")
        .Static("IsRebuildingLayout", &CanvasUpdateRegistry::IsRebuildingLayout)
        .Static("IsRebuildingGraphics", &CanvasUpdateRegistry::IsRebuildingGraphics)
        .Static("PerformUpdate", &CanvasUpdateRegistry::PerformUpdate);
}

}  // namespace Dorva
