/*
 * Every call here goes to the one `TweenState` that `Services` holds; these functions keep nothing
 * themselves. The makers share one order: `Make` a tween of the right kind, `Init` it with getter,
 * setter, end value and duration, apply the settings of that kind, and return a `TweenHandle` to
 * it. The controls pack their arguments into `ControlArgs` and go to `TweenState::Control` with
 * the selector. The templates are defined here rather than in the header, so the explicit
 * instantiations fix which value types other code can link to.
 */
#include "host/tween/Tweens.h"

#include "base/Services.h"
#include "host/tween/JumpTween.h"
#include "host/tween/KeyframeTween.h"
#include "host/tween/LerpTween.h"
#include "host/tween/PathTween.h"
#include "host/tween/RotationTween.h"
#include "host/tween/Sequence.h"
#include "host/tween/TextTween.h"
#include "host/tween/TweenState.h"

namespace Orrin {

namespace {
// Looked up at each call and not cached, so no reference to the state is kept here between calls.
TweenState& State() {
    return Services::Get<TweenState>();
}

// `args` holds a number and a flag whose meaning depends on the control: for `Goto` they are the
// position and whether to play, for `Kill` whether to complete first, for `Restart` and `Rewind`
// whether to include the delay. Controls without arguments leave both at their defaults.
int Run(const TweenSelector& tweens, TweenControl control, ControlArgs args = {}) {
    return State().Control(tweens, control, args);
}

// Shared by `Shake` and `Punch`, which differ only in their settings. The motion is described by
// those settings and not by a target, so `T{}` merely fills the end value that `Init` expects.
template <class T>
TweenHandle Keyframes(TweenGetter<T> getter, TweenSetter<T> setter, float duration,
                      const KeyframeSettings& settings) {
    auto* tween = State().Make<KeyframeTween<T>>();
    tween->Init(std::move(getter), std::move(setter), T{}, duration);
    // Setting this after `Init` is early enough, because a new tween does not move before a later
    // update steps it.
    tween->SetSettings(settings);
    return TweenHandle::Of(tween);
}
}  // namespace

void Tweens::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    State().Update(type, deltaTime, unscaledDeltaTime);
}

// `std::type_identity_t` keeps the getter and setter out of template deduction, so lambdas convert
// to them and `T` comes from `endValue` alone. The literal therefore picks the tween: an end value
// of `1.0f` makes a float tween, and `1` makes an int tween.
template <class T>
TweenHandle Tweens::To(std::type_identity_t<TweenGetter<T>> getter,
                       std::type_identity_t<TweenSetter<T>> setter, T endValue, float duration) {
    auto* tween = State().Make<LerpTween<T>>();
    tween->Init(std::move(getter), std::move(setter), std::move(endValue), duration);
    return TweenHandle::Of(tween);
}

// A further value type needs its own line here; without one a caller still compiles against the
// header but fails to link.
template TweenHandle Tweens::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template TweenHandle Tweens::To<int>(TweenGetter<int>, TweenSetter<int>, int, float);
template TweenHandle Tweens::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2,
                                         float);
template TweenHandle Tweens::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3,
                                         float);
template TweenHandle Tweens::To<Vector4>(TweenGetter<Vector4>, TweenSetter<Vector4>, Vector4,
                                         float);
template TweenHandle Tweens::To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);
template TweenHandle Tweens::To<Rect>(TweenGetter<Rect>, TweenSetter<Rect>, Rect, float);

TweenHandle Tweens::Rotate(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter,
                           Vector3 endAngles, float duration, RotateMode mode) {
    auto* tween = State().Make<RotationTween>();
    // The identity only fills the end value; the target is given as Euler angles on the next line.
    // A quaternion holds just an orientation, so 30 and 390 degrees about one axis would look the
    // same in it, while the angles keep the extra turn.
    tween->Init(std::move(getter), std::move(setter), Quaternion::Identity(), duration);
    tween->SetEndAngles(endAngles);
    tween->SetMode(mode);
    return TweenHandle::Of(tween);
}

TweenHandle Tweens::Type(TweenGetter<std::string> getter, TweenSetter<std::string> setter,
                         std::string endText, float duration, bool richText) {
    auto* tween = State().Make<TextTween>();
    tween->Init(std::move(getter), std::move(setter), std::move(endText), duration);
    tween->SetRichText(richText);
    return TweenHandle::Of(tween);
}

// No parameter mentions a plain `T`, so nothing can be deduced and the caller has to name the
// type, as in `Shake<Vector3>(...)`. The same holds for `Punch`.
template <class T>
TweenHandle Tweens::Shake(std::type_identity_t<TweenGetter<T>> getter,
                          std::type_identity_t<TweenSetter<T>> setter, float duration,
                          Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // The initialiser goes by position: kind, strength, vibrato, randomness, elasticity, fade-out.
    // A shake takes no elasticity from its caller, so that slot is fixed at 1. Reordering the
    // fields of `KeyframeSettings` would mix up these values, here and in `Punch`.
    KeyframeSettings settings{
        KeyframeSettings::Kind::Shake, strength, vibrato, randomness, 1.0f, fadeOut};
    return Keyframes<T>(std::move(getter), std::move(setter), duration, settings);
}

template <class T>
TweenHandle Tweens::Punch(std::type_identity_t<TweenGetter<T>> getter,
                          std::type_identity_t<TweenSetter<T>> setter, Vector3 punch,
                          float duration, int vibrato, float elasticity) {
    // The punch vector travels in the strength slot. Randomness is fixed at 0 and fade-out is on,
    // since the caller chooses neither.
    KeyframeSettings settings{
        KeyframeSettings::Kind::Punch, punch, vibrato, 0.0f, elasticity, true};
    return Keyframes<T>(std::move(getter), std::move(setter), duration, settings);
}

template <class T>
TweenHandle Tweens::Jump(std::type_identity_t<TweenGetter<T>> getter,
                         std::type_identity_t<TweenSetter<T>> setter, T endValue, float jumpPower,
                         int numJumps, float duration) {
    auto* tween = State().Make<JumpTween<T>>();
    tween->Init(std::move(getter), std::move(setter), endValue, duration);
    tween->SetJumps(jumpPower, numJumps);
    // Replaces the default `QuadOut` before the caller sees the handle, so an ease that the caller
    // sets on the returned handle still wins.
    return TweenHandle::Of(tween).SetEase(Ease::Linear);
}

// The body carries its own semicolons, so the uses below have none. These instantiations must stay
// below the template definitions, which the compiler needs to have seen by then.
#define ORRIN_KEYFRAME_TYPES(T)                                                                \
    template TweenHandle Tweens::Shake<T>(TweenGetter<T>, TweenSetter<T>, float, Vector3, int, \
                                          float, bool);                                        \
    template TweenHandle Tweens::Punch<T>(TweenGetter<T>, TweenSetter<T>, Vector3, float, int, \
                                          float);
ORRIN_KEYFRAME_TYPES(Vector2)
ORRIN_KEYFRAME_TYPES(Vector3)
ORRIN_KEYFRAME_TYPES(Quaternion)
#undef ORRIN_KEYFRAME_TYPES
template TweenHandle Tweens::Jump<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2,
                                           float, int, float);
template TweenHandle Tweens::Jump<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3,
                                           float, int, float);

TweenHandle Tweens::Path(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                         std::vector<Vector3> points, float duration, PathType pathType,
                         PathMode pathMode, int resolution) {
    auto* tween = State().Make<PathTween>();
    // The destination comes from `points`, so the end value is only a filler.
    tween->Init(std::move(getter), std::move(setter), Vector3{}, duration);
    tween->SetPath(std::move(points), pathType, pathMode, resolution);
    return TweenHandle::Of(tween);
}

TweenHandle Tweens::MakeSequence() {
    // There is no `Init` here, because a sequence is made without a getter, setter or duration.
    return TweenHandle::Of(State().Make<Sequence>());
}

int Tweens::Complete(const TweenSelector& tweens, bool withCallbacks) {
    // The 0 fills the number slot, which only `Goto` takes from its caller; the flag is what this
    // control passes on.
    return Run(tweens, TweenControl::Complete, {0, withCallbacks});
}
int Tweens::Flip(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::Flip);
}
int Tweens::Goto(const TweenSelector& tweens, float to, bool andPlay) {
    return Run(tweens, TweenControl::Goto, {to, andPlay});
}
int Tweens::Kill(const TweenSelector& tweens, bool complete) {
    return Run(tweens, TweenControl::Kill, {0, complete});
}
int Tweens::KillAll(bool complete, std::span<const Value> exclude) {
    // Calls the state directly because `Run` has no way to pass `exclude`. The span does not own
    // its values, so the caller's array has to stay alive and unchanged until this returns,
    // including while kill hooks run.
    return State().Control(TweenSelector::All(), TweenControl::Kill, {0, complete}, exclude);
}
int Tweens::Pause(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::Pause);
}
int Tweens::Play(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::Play);
}
int Tweens::PlayBackwards(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::PlayBackwards);
}
int Tweens::PlayForward(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::PlayForward);
}
int Tweens::Restart(const TweenSelector& tweens, bool includeDelay) {
    return Run(tweens, TweenControl::Restart, {0, includeDelay});
}
int Tweens::Rewind(const TweenSelector& tweens, bool includeDelay) {
    return Run(tweens, TweenControl::Rewind, {0, includeDelay});
}
int Tweens::SmoothRewind(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::SmoothRewind);
}
int Tweens::TogglePause(const TweenSelector& tweens) {
    return Run(tweens, TweenControl::TogglePause);
}

bool Tweens::IsTweening(const TweenSelector& tweens) {
    return State().IsTweening(tweens);
}
int Tweens::TotalPlayingTweens() {
    return State().TotalPlaying();
}
void Tweens::Clear(bool destroy) {
    State().Clear(destroy);
}
void Tweens::SetRandomSeed(std::uint64_t seed) {
    State().SetSeed(seed);
}

}  // namespace Orrin
