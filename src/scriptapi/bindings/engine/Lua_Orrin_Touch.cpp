#include "scriptapi/bindings/engine/Lua_Orrin_Touch.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Touch::reg(lua_State* state) {
    using Orrin::Touch;
    Lua::Class<Touch>(state, "Orrin.Touch")
        .Constructor<>()
        .Field("fingerId", &Touch::fingerId)
        .Field("position", &Touch::position)
        .Field("rawPosition", &Touch::rawPosition)
        .Field("deltaPosition", &Touch::deltaPosition)
        .Field("deltaTime", &Touch::deltaTime)
        .Field("tapCount", &Touch::tapCount)
        .Field("phase", &Touch::phase)
        .Field("type", &Touch::type)
        .Field("pressure", &Touch::pressure);
}

}  // namespace Dorva
