#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_RaycastResult.h"

#include "host/ui/BaseRaycaster.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_RaycastResult::reg(lua_State* state) {
    using Orrin::RaycastResult;
    Lua::Class<RaycastResult>(state, "Orrin.EventSystems.RaycastResult")
        .Constructor<>()
        .Field("gameObject", &RaycastResult::gameObject)
        .Field("module", &RaycastResult::module)
        .Field("distance", &RaycastResult::distance)
        .Field("index", &RaycastResult::index)
        .Field("depth", &RaycastResult::depth)
        .Field("sortingLayer", &RaycastResult::sortingLayer)
        .Field("sortingOrder", &RaycastResult::sortingOrder)
        .Field("worldPosition", &RaycastResult::worldPosition)
        .Field("worldNormal", &RaycastResult::worldNormal)
        .Field("screenPosition", &RaycastResult::screenPosition)
        .Field("displayIndex", &RaycastResult::displayIndex)
        .Property("isValid", &RaycastResult::isValid)
        .Method("Clear", &RaycastResult::Clear);
}

}  // namespace Dorva
