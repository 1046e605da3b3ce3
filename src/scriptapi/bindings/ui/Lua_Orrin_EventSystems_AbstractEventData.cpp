/*
 * Binds the root of the event data classes, giving scripts the calls that mark an event used or
 * reset it.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_AbstractEventData.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_AbstractEventData::reg(lua_State* state) {
    using Orrin::AbstractEventData;
    // With no constructor and no setter, scripts change the used flag through the two methods.
    Lua::Class<AbstractEventData>(state, "Orrin.EventSystems.AbstractEventData")
        .Method("Use", &AbstractEventData::Use)
        .Method("Reset", &AbstractEventData::Reset)
        .Property("used", &AbstractEventData::used);
}

}  // namespace Dorva
