#include "scriptapi/bindings/engine/Lua_Orrin_Keyframe.h"

#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Keyframe::reg(lua_State* state) {
    using Orrin::Keyframe;
    Lua::Class<Keyframe>(state, "Orrin.Keyframe")
        .Constructor<>()
        .Constructor<float, float>()
        .Constructor<float, float, float, float>()
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

}  // namespace Dorva
