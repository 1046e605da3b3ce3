/*
 * Exposes UITweenScale to Lua as a script component, with playback methods, the scale range and
 * timing as fields, and a finish callback that can only be set.
 */
#include "scriptapi/bindings/widgets/Lua_UITweenScale.h"

#include "lua/Class.h"
#include "lua/Delegate.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "ui/widgets/motion/UITweenScale.h"

namespace Dorva {

void Lua_UITweenScale::reg(lua_State* state) {
    using S = UITweenScale;
    // The paired PlayForward and PlayReverse entries cover a call without arguments, through the
    // lambda, and a call with the full parameter list, through the member pointer. The lambda is
    // needed because a member pointer loses default arguments.
    Lua::Class<S, Orrin::ScriptComponent>(state, "UITweenScale")
        .Method(
            "PlayForward", +[](S& t) { t.PlayForward(); })
        .Method("PlayForward", &S::PlayForward)
        .Method(
            "PlayReverse", +[](S& t) { t.PlayReverse(); })
        .Method("PlayReverse", &S::PlayReverse)
        .Field("from", &S::from)
        .Field("to", &S::to)
        .Field("animCurve", &S::animCurve)
        .Field("durTime", &S::durTime)
        .Field("isLoop", &S::isLoop)
        .WriteOnly(
            "onFinishAction", +[](S& s, Orrin::Action cb) { s.onFinishAction = std::move(cb); })
        .Field("isStartPlay", &S::isStartPlay);
}

}  // namespace Dorva
