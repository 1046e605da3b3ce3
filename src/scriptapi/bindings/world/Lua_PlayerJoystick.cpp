/*
 * Exposes PlayerJoystick to Lua under the behaviour base. Scripts tune it through fields and
 * methods and learn of touches and drags through its events, while the pointer handlers that take
 * the host's input are callable as well.
 */
#include "scriptapi/bindings/world/Lua_PlayerJoystick.h"

#include "host/object/SceneObject.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/ui/UITypes.h"
#include "world/input/PlayerJoystick.h"
#include "world/input/ScrollCircle.h"

namespace Dorva {

void Lua_PlayerJoystick::reg(lua_State* state) {
    using J = PlayerJoystick;
    // The joystick's notifications are bound with Event rather than Field, which keeps them apart
    // from the plain values that scripts assign. content has a getter only, so scripts can use the
    // object but not swap it; UpdateContentOrigPos and SetScreenOffset are methods and run the
    // joystick's own code, whereas a write to a flag such as isFixedMode changes only the member.
    Lua::Class<J, Orrin::Behaviour>(state, "PlayerJoystick")
        .Event("OnJoystickBeginDrag", &J::OnJoystickBeginDrag)
        .Event("OnJoystickEndDrag", &J::OnJoystickEndDrag)
        .Event("OnJoystickDrag", &J::OnJoystickDrag)
        .Event("OnJoystickFixedUpdate", &J::OnJoystickFixedUpdate)
        .Event("OnTouch", &J::OnTouch)
        .Event("OnMultiTouch", &J::OnMultiTouch)
        .Event("OnPointDown", &J::OnPointDown)
        .Field("isDraging", &J::isDraging)
        .Field("enableKeyBoard", &J::enableKeyBoard)
        .Field("isFixedMode", &J::isFixedMode)
        .Field("isFollowContent", &J::isFollowContent)
        .Field("showLayer", &J::showLayer)
        .Method("Reset", &J::Reset)
        .Method("SetValid", &J::SetValid)
        .Method("SetScreenOffset", &J::SetScreenOffset)
        .Method("SetScreenScale", &J::SetScreenScale)
        .Method("UpdateContentOrigPos", &J::UpdateContentOrigPos)
        .Method("SetFollowMaxOffset", &J::SetFollowMaxOffset)
        .Method("SetMinPos", &J::SetMinPos)
        .Property("content", &J::content)
        .Method("OnPointerDown", &J::OnPointerDown)
        .Method("OnPointerUp", &J::OnPointerUp)
        .Method("OnBeginDrag", &J::OnBeginDrag)
        .Method("OnEndDrag", &J::OnEndDrag)
        .Method("OnPointerClick", &J::OnPointerClick);
}

}  // namespace Dorva
