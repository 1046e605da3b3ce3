/*
 * Registers the tween base class with Lua: its callback hooks and its settings. Members with a
 * single form are bound by address, while those with optional or alternative arguments get one
 * lambda per form, chosen by argument count and type. Each lambda hands back what the C++ setter
 * returns.
 */
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Tween.h"

#include "scriptapi/bindings/tweening/TweenForms.h"

namespace Dorva {

void Lua_Dorva_Tweening_Tween::reg(lua_State* state) {
    using Orrin::Value;
    using Tweening::Ease;
    using Tweening::LoopType;
    using Tweening::Tween;
    using Tweening::UpdateType;
    // A setter called without its flag, such as `SetAutoKill()`, leaves the value to the C++ side.
    // In `SetEase` the count changes the meaning of the second argument: `SetEase(ease, 2)` sets
    // an overshoot of 2, while `SetEase(ease, 1, 0.3)` sets amplitude 1 and period 0.3.
    // `SetUpdate` has two forms with one argument, the boolean ahead of the update type, so their
    // order matters wherever a value could fit both; with two arguments the type comes first.
    Lua::Class<Tween>(state, "Dorva.Tweening.Tween")
        .Method("OnComplete", &Tween::OnComplete)
        .Method("OnPause", &Tween::OnPause)
        .Method("OnPlay", &Tween::OnPlay)
        .Method("OnRewind", &Tween::OnRewind)
        .Method("OnStart", &Tween::OnStart)
        .Method("OnStepComplete", &Tween::OnStepComplete)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnWaypointChange", &Tween::OnWaypointChange)
        .Method("OnKill", &Tween::OnKill)
        .Method(
            "SetAutoKill", +[](Tween& t) { return t.SetAutoKill(); })
        .Method(
            "SetAutoKill", +[](Tween& t, bool autoKill) { return t.SetAutoKill(autoKill); })
        .Method("SetDelay", &Tween::SetDelay)
        .Method(
            "SetEase", +[](Tween& t, Ease ease) { return t.SetEase(ease); })
        .Method(
            "SetEase",
            +[](Tween& t, Ease ease, float overshoot) { return t.SetEase(ease, overshoot); })
        .Method(
            "SetEase", +[](Tween& t, Ease ease, float amplitude,
                           float period) { return t.SetEase(ease, amplitude, period); })
        .Method("SetId", &Tween::SetId)
        .Method(
            "SetLoops", +[](Tween& t, int loops) { return t.SetLoops(loops); })
        .Method(
            "SetLoops", +[](Tween& t, int loops, LoopType type) { return t.SetLoops(loops, type); })
        .Method(
            "SetRecyclable", +[](Tween& t) { return t.SetRecyclable(); })
        .Method(
            "SetRecyclable", +[](Tween& t, bool recyclable) { return t.SetRecyclable(recyclable); })
        .Method(
            "SetRelative", +[](Tween& t) { return t.SetRelative(); })
        .Method(
            "SetRelative", +[](Tween& t, bool isRelative) { return t.SetRelative(isRelative); })
        .Method(
            "SetSpeedBased", +[](Tween& t) { return t.SetSpeedBased(); })
        .Method(
            "SetSpeedBased", +[](Tween& t, bool speedBased) { return t.SetSpeedBased(speedBased); })
        .Method("SetTarget", &Tween::SetTarget)
        .Method(
            "SetUpdate", +[](Tween& t, bool independent) { return t.SetUpdate(independent); })
        .Method(
            "SetUpdate", +[](Tween& t, UpdateType type) { return t.SetUpdate(type); })
        .Method(
            "SetUpdate", +[](Tween& t, UpdateType type,
                             bool independent) { return t.SetUpdate(type, independent); })
        .Method("SetTimeScale", &Tween::SetTimeScale);
}

}  // namespace Dorva
