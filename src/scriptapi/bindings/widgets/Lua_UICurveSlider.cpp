/*
 * Exposes UICurveSlider to Lua as a script component.
 */
#include "scriptapi/bindings/widgets/Lua_UICurveSlider.h"

#include "lua/Class.h"
#include "ui/widgets/buttons/UICurveSlider.h"

namespace Dorva {

void Lua_UICurveSlider::reg(lua_State* state) {
    // No field is bound, so scripts set up the slider and reach its value through these three
    // methods alone.
    Lua::Class<UICurveSlider, Orrin::ScriptComponent>(state, "UICurveSlider")
        .Method("Init", &UICurveSlider::Init)
        .Method("SetValue", &UICurveSlider::SetValue)
        .Method("GetValue", &UICurveSlider::GetValue);
}

}  // namespace Dorva
