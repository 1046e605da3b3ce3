#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_RaycasterManager.h"

#include "host/ui/RaycasterManager.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <vector>

namespace Dorva {

void Lua_Orrin_EventSystems_RaycasterManager::reg(lua_State* state) {
    using Orrin::RaycasterManager;
    Lua::Class<RaycasterManager>(state, "Orrin.EventSystems.RaycasterManager")
        .Static(
            "GetRaycasters", +[] {
                // A copy: a script holds the list past the raycasters' next switch.
                return std::vector<Orrin::BaseRaycaster*>(RaycasterManager::GetRaycasters());
            });
}

}  // namespace Dorva
