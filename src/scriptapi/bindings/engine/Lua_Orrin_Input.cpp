#include "scriptapi/bindings/engine/Lua_Orrin_Input.h"

#include "host/platform/Input.h"
#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Input::reg(lua_State* state) {
    using Orrin::Input;
    using Orrin::KeyCode;
    Lua::Class<Input>(state, "Orrin.Input")
        .StaticProperty("touchCount", &Input::touchCount)
        .StaticProperty("touchSupported", &Input::touchSupported)
        .StaticProperty("multiTouchEnabled", &Input::multiTouchEnabled,
                        &Input::setMultiTouchEnabled)
        .StaticProperty("simulateMouseWithTouches", &Input::simulateMouseWithTouches,
                        &Input::setSimulateMouseWithTouches)
        .StaticProperty("mousePosition", &Input::mousePosition)
        .StaticProperty("mouseScrollDelta", &Input::mouseScrollDelta)
        .StaticProperty("mousePresent", &Input::mousePresent)
        .StaticProperty("anyKey", &Input::anyKey)
        .StaticProperty("anyKeyDown", &Input::anyKeyDown)
        .Static("GetTouch", &Input::GetTouch)
        .Static("GetMouseButton", &Input::GetMouseButton)
        .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Static(
            "GetKey", +[](KeyCode key) { return Input::GetKey(key); })
        .Static(
            "GetKey", +[](std::string name) { return Input::GetKey(name); })
        .Static(
            "GetKeyDown", +[](KeyCode key) { return Input::GetKeyDown(key); })
        .Static(
            "GetKeyDown", +[](std::string name) { return Input::GetKeyDown(name); })
        .Static(
            "GetKeyUp", +[](KeyCode key) { return Input::GetKeyUp(key); })
        .Static(
            "GetKeyUp", +[](std::string name) { return Input::GetKeyUp(name); });
}

}  // namespace Dorva
