#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PointerInputModule.h"

#include "host/ui/PointerInputModule.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_PointerInputModule::reg(lua_State* state) {
    using Orrin::PointerInputModule;
    Lua::Class<PointerInputModule, Orrin::BaseInputModule>(state,
                                                           "Orrin.EventSystems.PointerInputModule")
        .StaticProperty(
            "kMouseLeftId", +[] { return PointerInputModule::kMouseLeftId; })
        .StaticProperty(
            "kMouseRightId", +[] { return PointerInputModule::kMouseRightId; })
        .StaticProperty(
            "kMouseMiddleId", +[] { return PointerInputModule::kMouseMiddleId; })
        .Method("GetLastPointerEventData", &PointerInputModule::GetLastPointerEventData);
}

}  // namespace Dorva
