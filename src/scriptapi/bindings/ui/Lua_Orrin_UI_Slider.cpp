#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider.h"

#include "host/object/RectTransform.h"
#include "host/ui/Slider.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Slider::reg(lua_State* state) {
    using Orrin::Slider;
    Lua::Class<Slider, Orrin::Selectable>(state, "Orrin.UI.Slider")
        .Property("fillRect", &Slider::fillRect, &Slider::setFillRect)
        .Property("handleRect", &Slider::handleRect, &Slider::setHandleRect)
        .Property("direction", &Slider::direction, &Slider::setDirection)
        .Property("minValue", &Slider::minValue, &Slider::setMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
        .Property("value", &Slider::value, &Slider::setValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue)
        .Property("onValueChanged", &Slider::onValueChanged)
        .Method("OnDrag", &Slider::OnDrag)
        .Method("OnInitializePotentialDrag", &Slider::OnInitializePotentialDrag);
}

}  // namespace Dorva
