/*
 * Binds the common event data class, which scripts can create and give a selected object.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseEventData.h"

#include "host/ui/BaseInputModule.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_BaseEventData::reg(lua_State* state) {
    using Orrin::BaseEventData;
    // The input module is a plain C++ member, read through a lambda with no setter, so scripts
    // can't replace it.
    Lua::Class<BaseEventData, Orrin::AbstractEventData>(state, "Orrin.EventSystems.BaseEventData")
        .Constructor<>()
        .Property(
            "currentInputModule", +[](BaseEventData& d) { return d.currentInputModule; })
        .Property("selectedObject", &BaseEventData::selectedObject,
                  &BaseEventData::setSelectedObject);
}

}  // namespace Dorva
