#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_Physics2DRaycaster.h"

#include "host/render/Camera.h"
#include "host/ui/Physics2DRaycaster.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_Physics2DRaycaster::reg(lua_State* state) {
    using Orrin::Physics2DRaycaster;
    Lua::Class<Physics2DRaycaster, Orrin::PhysicsRaycaster>(
        state, "Orrin.EventSystems.Physics2DRaycaster");
}

}  // namespace Dorva
