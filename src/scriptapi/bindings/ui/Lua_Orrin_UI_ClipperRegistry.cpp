#include "scriptapi/bindings/ui/Lua_Orrin_UI_ClipperRegistry.h"

#include "host/ui/ClipperRegistry.h"
#include "lua/Class.h"

namespace Dorva {

// Clippers are native: scripts can run the clipping pass but cannot add to it.
void Lua_Orrin_UI_ClipperRegistry::reg(lua_State* state) {
    using Orrin::ClipperRegistry;
    Lua::Class<ClipperRegistry>(state, "Orrin.UI.ClipperRegistry")
        .Static("Cull", &ClipperRegistry::Cull)
        .StaticProperty(
            "count", +[] { return static_cast<int>(ClipperRegistry::clippers().size()); });
}

}  // namespace Dorva
