/*
 * Binds the input source that UI modules read, covering text composition, mouse and touch, as a
 * kind of UI behaviour.
 */
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseInput.h"

#include "host/ui/BaseInput.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_EventSystems_BaseInput::reg(lua_State* state) {
    using Orrin::BaseInput;
    // Every property here has a getter only, so scripts can query input but not change it through
    // this class. The button and touch queries take an argument and are therefore methods.
    Lua::Class<BaseInput, Orrin::UIBehaviour>(state, "Orrin.EventSystems.BaseInput")
        .Property("compositionString", &BaseInput::compositionString)
        .Property("mousePresent", &BaseInput::mousePresent)
        .Property("mousePosition", &BaseInput::mousePosition)
        .Property("mouseScrollDelta", &BaseInput::mouseScrollDelta)
        .Method("GetMouseButton", &BaseInput::GetMouseButton)
        .Method("GetMouseButtonDown", &BaseInput::GetMouseButtonDown)
        .Method("GetMouseButtonUp", &BaseInput::GetMouseButtonUp)
        .Property("touchSupported", &BaseInput::touchSupported)
        .Property("touchCount", &BaseInput::touchCount)
        .Method("GetTouch", &BaseInput::GetTouch);
}

}  // namespace Dorva
