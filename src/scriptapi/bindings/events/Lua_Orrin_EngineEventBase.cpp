#include "scriptapi/bindings/events/Lua_Orrin_EngineEventBase.h"

#include "base/EngineEvent.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EngineEventBase::reg(lua_State* state) {
    using Orrin::EngineEventBase;
    Lua::Class<EngineEventBase>(state, "Orrin.EngineEventBase")
        .Method("GetListenerCount", &EngineEventBase::GetListenerCount)
        .Method("RemoveAllListeners", &EngineEventBase::RemoveAllListeners);
}

}  // namespace Dorva
