#include "scriptapi/bindings/widgets/Lua_Dorva_UIScroller.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/PointerEventData.h"
#include "lua/Class.h"
#include "ui/widgets/lists/UIScroller.h"

namespace Dorva {

void Lua_Dorva_UIScroller::reg(lua_State* state) {
    Lua::Class<UIScroller, Lua::NearestBound>(state, "Dorva.UIScroller")
        .Field("onValueChanged", &UIScroller::onValueChanged)
        .Property("content", &UIScroller::content)
        .Property(
            "normalizedPosition", +[](UIScroller& s) { return s.normalizedPosition(); },
            +[](UIScroller& s, float v) { s.setNormalizedPosition(v); })
        .Property("velocity", &UIScroller::velocity, &UIScroller::setVelocity)
        .Property("m_Dragging", &UIScroller::dragging)
        .Property("m_RectTransform", &UIScroller::viewport)
        .Method("SetTableViewParent", &UIScroller::SetTableViewParent)
        // The drag handlers, for scripts that forward a drag; the table and the pager answer
        // them in their own ways through the same names.
        .Method("OnInitializePotentialDrag", &UIScroller::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &UIScroller::OnBeginDrag)
        .Method("OnDrag", &UIScroller::OnDrag)
        .Method("OnEndDrag", &UIScroller::OnEndDrag)
        .Method("OnScroll", &UIScroller::OnScroll);
}

}  // namespace Dorva
