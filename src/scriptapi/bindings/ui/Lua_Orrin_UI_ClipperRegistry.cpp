#include "scriptapi/bindings/ui/Lua_Orrin_UI_ClipperRegistry.h"

#include "host/ui/ClipperRegistry.h"
#include "lua/Class.h"

namespace Dorva {

// The clippers are the enabled rectangle masks (and any native clipper): scripts can run the
// clipping pass and count them but cannot add to it.
void Lua_Orrin_UI_ClipperRegistry::reg(lua_State* state) {
    using Orrin::ClipperRegistry;
    Lua::Class<ClipperRegistry>(state, "Orrin.UI.ClipperRegistry")
        .Static("Cull", &ClipperRegistry::Cull)
        .StaticProperty(
            "count", +[] { return static_cast<int>(ClipperRegistry::clippers().size()); });
}

}  // namespace Dorva
