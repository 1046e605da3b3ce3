#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect.h"

#include "host/object/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Scrollbar.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_ScrollRect::reg(lua_State* state) {
    using Orrin::ScrollRect;
    Lua::Class<ScrollRect, Orrin::UIBehaviour>(state, "Orrin.UI.ScrollRect")
        .Property("content", &ScrollRect::content, &ScrollRect::setContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::setViewport)
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::setHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::setVertical)
        .Property("movementType", &ScrollRect::movementType, &ScrollRect::setMovementType)
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::setElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::setInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate,
                  &ScrollRect::setDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity,
                  &ScrollRect::setScrollSensitivity)
        .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbar,
                  &ScrollRect::setHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::verticalScrollbar,
                  &ScrollRect::setVerticalScrollbar)
        .Property("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility,
                  &ScrollRect::setHorizontalScrollbarVisibility)
        .Property("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility,
                  &ScrollRect::setVerticalScrollbarVisibility)
        .Property("horizontalScrollbarSpacing", &ScrollRect::horizontalScrollbarSpacing,
                  &ScrollRect::setHorizontalScrollbarSpacing)
        .Property("verticalScrollbarSpacing", &ScrollRect::verticalScrollbarSpacing,
                  &ScrollRect::setVerticalScrollbarSpacing)
        .Property("velocity", &ScrollRect::velocity, &ScrollRect::setVelocity)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition,
                  &ScrollRect::setNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::setHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::setVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Property("onValueChanged", &ScrollRect::onValueChanged)
        .Method("OnInitializePotentialDrag", &ScrollRect::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &ScrollRect::OnBeginDrag)
        .Method("OnDrag", &ScrollRect::OnDrag)
        .Method("OnEndDrag", &ScrollRect::OnEndDrag)
        .Method("OnScroll", &ScrollRect::OnScroll);
}

}  // namespace Dorva
