#include "scriptapi/bindings/engine/Lua_Orrin_Behaviour.h"

#include "host/object/Component.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_Behaviour::reg(lua_State* state) {
    using Orrin::Behaviour;
    Lua::Class<Behaviour, Orrin::Component>(state, "Orrin.Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::setEnabled)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled);
}

}  // namespace Dorva
