/*
 * Exposes ShakeCamera to Lua under the behaviour base, with methods to add and stop shakes and to
 * configure them.
 */
#include "scriptapi/bindings/world/Lua_ShakeCamera.h"

#include "host/object/SceneObject.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "world/camera/ShakeCamera.h"

namespace Dorva {

void Lua_ShakeCamera::reg(lua_State* state) {
    // MAX_SHAKE_TYPE is returned by value from a getter and has no setter, so scripts can read the
    // limit from the class but not change it.
    Lua::Class<ShakeCamera, Orrin::Behaviour>(state, "ShakeCamera")
        .StaticProperty(
            "MAX_SHAKE_TYPE", +[] { return ShakeCamera::MAX_SHAKE_TYPE; })
        .Method("AddShakeCurve", &ShakeCamera::AddShakeCurve)
        .Method("StopShake", &ShakeCamera::StopShake)
        .Method("StopShakeWithObj", &ShakeCamera::StopShakeWithObj)
        .Method("SetOpen", &ShakeCamera::SetOpen)
        .Method("SetMaxOrder", &ShakeCamera::SetMaxOrder);
}

}  // namespace Dorva
