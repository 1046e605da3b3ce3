/*
 * Binds one entry of an event trigger, which pairs an event kind with its callback.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger_Entry.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_EventTrigger_Entry::reg(lua_State* state) {
    using Entry = Orrin::EventTrigger::Entry;
    // The callback is returned by reference and has no setter: scripts add listeners to the
    // entry's own event and can't swap it.
    Lua::Class<Entry>(state, "Orrin.EventSystems.EventTrigger.Entry")
        .Constructor<>()
        .Field("eventID", &Entry::eventID)
        .Property(
            "callback", +[](Entry& e) -> Orrin::EventTrigger::TriggerEvent& { return e.callback; });
}

}  // namespace Dorva
