#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider_SliderEvent.h"

#include "host/ui/Slider.h"
#include "lua/Class.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

namespace Dorva {

void Lua_Orrin_UI_Slider_SliderEvent::reg(lua_State* state) {
    LuaEngineEvent_float::reg(state);
    Lua::Class<Orrin::Slider::SliderEvent, Orrin::EngineEvent<float>>(
        state, "Orrin.UI.Slider.SliderEvent");
}

}  // namespace Dorva
