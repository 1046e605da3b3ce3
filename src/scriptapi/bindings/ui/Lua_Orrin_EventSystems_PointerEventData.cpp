#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PointerEventData.h"

#include "host/render/Camera.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_PointerEventData::reg(lua_State* state) {
    using Orrin::PointerEventData;
    Lua::Class<PointerEventData, Orrin::BaseEventData>(state, "Orrin.EventSystems.PointerEventData")
        .Constructor<>()
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("clickTime", &PointerEventData::clickTime)
        .Field("clickCount", &PointerEventData::clickCount)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Field("dragging", &PointerEventData::dragging)
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Field("button", &PointerEventData::button)
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("rawPointerPress", &PointerEventData::rawPointerPress)
        .Field("lastPress", &PointerEventData::lastPress)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("pointerClick", &PointerEventData::pointerClick)
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .ReadOnly("hovered", &PointerEventData::hovered)
        .Property("enterEventCamera", &PointerEventData::enterEventCamera)
        .Property("pressEventCamera", &PointerEventData::pressEventCamera)
        .Method("IsPointerMoving", &PointerEventData::IsPointerMoving)
        .Method("IsScrolling", &PointerEventData::IsScrolling);
}

}  // namespace Dorva
