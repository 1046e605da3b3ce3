#include "scriptapi/bindings/ui/Lua_Orrin_UI_Button_ButtonClickedEvent.h"

#include "host/ui/Button.h"
#include "lua/Class.h"

namespace Dorva {

// A click takes no arguments: the event without arguments, bound with the engine, is its base.
void Lua_Orrin_UI_Button_ButtonClickedEvent::reg(lua_State* state) {
    Lua::Class<Orrin::Button::ButtonClickedEvent, Orrin::EngineEvent<>>(
        state, "Orrin.UI.Button.ButtonClickedEvent");
}

}  // namespace Dorva
