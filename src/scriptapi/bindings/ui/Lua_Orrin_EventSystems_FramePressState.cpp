/*
 * Publishes how a button changed within one frame: pressed, released, both or neither.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_FramePressState.h"

#include "host/ui/PointerEventData.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_Orrin_EventSystems_FramePressState::reg(lua_State* state) {
    using E = Orrin::FramePressState;
    // A press and release in the same frame has its own value, so a script testing for Pressed
    // alone misses that case.
    Lua::Enum(state, "Orrin.EventSystems.FramePressState",
              {
                  {"Pressed", static_cast<lua_Integer>(E::Pressed)},
                  {"Released", static_cast<lua_Integer>(E::Released)},
                  {"PressedAndReleased", static_cast<lua_Integer>(E::PressedAndReleased)},
                  {"NotChanged", static_cast<lua_Integer>(E::NotChanged)},
              });
}

}  // namespace Dorva
