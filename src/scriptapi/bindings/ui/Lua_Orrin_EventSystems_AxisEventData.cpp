/*
 * Binds the event data of directional moves, built by scripts without arguments and then filled in
 * through its two fields.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_AxisEventData.h"

#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_AxisEventData::reg(lua_State* state) {
    using Orrin::AxisEventData;
    // Its script parent is the base event data, whose members it shares.
    Lua::Class<AxisEventData, Orrin::BaseEventData>(state, "Orrin.EventSystems.AxisEventData")
        .Constructor<>()
        .Field("moveVector", &AxisEventData::moveVector)
        .Field("moveDir", &AxisEventData::moveDir);
}

}  // namespace Dorva
