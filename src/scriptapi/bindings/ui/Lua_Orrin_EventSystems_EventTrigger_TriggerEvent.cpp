#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger_TriggerEvent.h"

#include "scriptapi/bindings/events/EngineEventBinding.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

// A trigger entry's event: the shared binding of events with event data, then its own name.
void Lua_Orrin_EventSystems_EventTrigger_TriggerEvent::reg(lua_State* state) {
    EngineEventBinding<Orrin::BaseEventData*>::reg(state, "LuaEngineEvent_BaseEventData");
    Lua::Class<Orrin::EventTrigger::TriggerEvent, Orrin::EngineEvent<Orrin::BaseEventData*>>(
        state, "Orrin.EventSystems.EventTrigger.TriggerEvent");
}

}  // namespace Dorva
