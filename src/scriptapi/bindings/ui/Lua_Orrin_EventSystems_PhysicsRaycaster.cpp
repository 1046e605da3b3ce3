#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PhysicsRaycaster.h"

#include "host/render/Camera.h"
#include "host/ui/PhysicsRaycaster.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_PhysicsRaycaster::reg(lua_State* state) {
    using Orrin::PhysicsRaycaster;
    Lua::Class<PhysicsRaycaster, Orrin::BaseRaycaster>(state, "Orrin.EventSystems.PhysicsRaycaster")
        .Property("eventMask", &PhysicsRaycaster::eventMask, &PhysicsRaycaster::setEventMask)
        .Property("finalEventMask", &PhysicsRaycaster::finalEventMask);
}

}  // namespace Dorva
