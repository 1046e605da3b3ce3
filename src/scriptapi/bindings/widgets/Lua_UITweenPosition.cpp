/*
 * Exposes UITweenPosition to Lua as a script component, with playback methods, path and timing
 * fields, and a finish callback that can only be set.
 */
#include "scriptapi/bindings/widgets/Lua_UITweenPosition.h"

#include "host/object/Transform.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "ui/widgets/motion/UITweenPosition.h"

namespace Dorva {

void Lua_UITweenPosition::reg(lua_State* state) {
    using P = UITweenPosition;
    // PlayForward and PlayReverse are each bound twice under one name. A member pointer does not
    // carry default arguments, so the lambda makes the call without arguments and lets C++ fill in
    // the defaults, while the pointer entry exposes the full parameter list. Dropping the lambda
    // would lose the short form.
    Lua::Class<P, Orrin::ScriptComponent>(state, "UITweenPosition")
        .Method(
            "PlayForward", +[](P& t) { t.PlayForward(); })
        .Method("PlayForward", &P::PlayForward)
        .Method(
            "PlayReverse", +[](P& t) { t.PlayReverse(); })
        .Method("PlayReverse", &P::PlayReverse)
        .Method("SetData", &P::SetData)
        .Method("SetDurTime", &P::SetDurTime)
        .Method("StopAnim", &P::StopAnim)
        .Field("toTr", &P::toTr)
        .Field("pathCurve", &P::pathCurve)
        .Field("timeCurve", &P::timeCurve)
        .Field("durTime", &P::durTime)
        .WriteOnly(
            "onFinishAction", +[](P& p, Orrin::Action cb) { p.onFinishAction = std::move(cb); })
        .Field("isStartPlay", &P::isStartPlay)
        .Field("isLoop", &P::isLoop);
}

}  // namespace Dorva
