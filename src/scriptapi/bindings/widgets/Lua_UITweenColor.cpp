/*
 * Exposes UITweenColor to Lua as a script component, with methods to configure and run the tween
 * and its settings as fields.
 */
#include "scriptapi/bindings/widgets/Lua_UITweenColor.h"

#include "lua/Class.h"
#include "ui/widgets/motion/UITweenColor.h"

namespace Dorva {

void Lua_UITweenColor::reg(lua_State* state) {
    using C = UITweenColor;
    // duration can be changed in two ways: SetDuration runs the component's own code, while the
    // field of that name is assigned directly. Anything SetDuration does beyond storing the value
    // is skipped by a field write.
    Lua::Class<C, Orrin::ScriptComponent>(state, "UITweenColor")
        .Method("Set", &C::Set)
        .Method("SetDuration", &C::SetDuration)
        .Method("Forward", &C::Forward)
        .Method("Reverse", &C::Reverse)
        .Method("SetColor", &C::SetColor)
        .Field("defaultColor", &C::defaultColor)
        .Field("startColor", &C::startColor)
        .Field("endColor", &C::endColor)
        .Field("duration", &C::duration)
        .Field("isKeepOtherColor", &C::isKeepOtherColor)
        .Field("isAwakeToDefault", &C::isAwakeToDefault)
        .Field("isStartPlay", &C::isStartPlay);
}

}  // namespace Dorva
