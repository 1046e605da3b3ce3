#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar.h"

#include "host/object/RectTransform.h"
#include "host/ui/Scrollbar.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Scrollbar::reg(lua_State* state) {
    using Orrin::Scrollbar;
    Lua::Class<Scrollbar, Orrin::Selectable>(state, "Orrin.UI.Scrollbar")
        .Property("handleRect", &Scrollbar::handleRect, &Scrollbar::setHandleRect)
        .Property("direction", &Scrollbar::direction, &Scrollbar::setDirection)
        .Property("value", &Scrollbar::value, &Scrollbar::setValue)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify)
        .Property("size", &Scrollbar::size, &Scrollbar::setSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::setNumberOfSteps)
        .Property("onValueChanged", &Scrollbar::onValueChanged)
        .Method("OnBeginDrag", &Scrollbar::OnBeginDrag)
        .Method("OnDrag", &Scrollbar::OnDrag)
        .Method("OnInitializePotentialDrag", &Scrollbar::OnInitializePotentialDrag);
}

}  // namespace Dorva
