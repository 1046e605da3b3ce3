/*
 * Binds the base class of raycasters, letting scripts cast a pointer event and read the camera and
 * the priorities used for ordering.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseRaycaster.h"

#include "host/render/Camera.h"
#include "host/ui/BaseRaycaster.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_BaseRaycaster::reg(lua_State* state) {
    using Orrin::BaseRaycaster;
    Lua::Class<BaseRaycaster, Orrin::UIBehaviour>(state, "Orrin.EventSystems.BaseRaycaster")
        .Method(
            "Raycast",
            +[](BaseRaycaster& r, Orrin::PointerEventData& data) {
                // C++ fills a list passed by reference; scripts get the list as the return value
                // instead, new for each call and empty when nothing is added.
                std::vector<Orrin::RaycastResult> results;
                r.Raycast(data, results);
                return results;
            })
        .Property("eventCamera", &BaseRaycaster::eventCamera)
        .Property("sortOrderPriority", &BaseRaycaster::sortOrderPriority)
        .Property("renderOrderPriority", &BaseRaycaster::renderOrderPriority);
}

}  // namespace Dorva
