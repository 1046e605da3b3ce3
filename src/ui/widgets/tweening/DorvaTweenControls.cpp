#include "host/tween/Tweens.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Sequence.h"
#include "ui/widgets/tweening/Tweener.h"

namespace Dorva {

using Orrin::Tweens;
using Orrin::TweenSelector;

void DorvaTween::Clear(bool destroy) {
    Tweens::Clear(destroy);
}
int DorvaTween::Complete(const Value& targetOrId, bool withCallbacks) {
    return Tweens::Complete(targetOrId, withCallbacks);
}
int DorvaTween::CompleteAll(bool withCallbacks) {
    return Tweens::Complete(TweenSelector::All(), withCallbacks);
}
int DorvaTween::Flip(const Value& targetOrId) {
    return Tweens::Flip(targetOrId);
}
int DorvaTween::FlipAll() {
    return Tweens::Flip(TweenSelector::All());
}
int DorvaTween::Goto(const Value& targetOrId, float to, bool andPlay) {
    return Tweens::Goto(targetOrId, to, andPlay);
}
int DorvaTween::GotoAll(float to, bool andPlay) {
    return Tweens::Goto(TweenSelector::All(), to, andPlay);
}
bool DorvaTween::IsTweening(const Value& targetOrId) {
    return Tweens::IsTweening(targetOrId);
}
int DorvaTween::Kill(const Value& targetOrId, bool complete) {
    return Tweens::Kill(targetOrId, complete);
}
int DorvaTween::KillAll(bool complete, std::span<const Value> idsOrTargetsToExclude) {
    return Tweens::KillAll(complete, idsOrTargetsToExclude);
}
int DorvaTween::Pause(const Value& targetOrId) {
    return Tweens::Pause(targetOrId);
}
int DorvaTween::PauseAll() {
    return Tweens::Pause(TweenSelector::All());
}
int DorvaTween::Play(const Value& targetOrId) {
    return Tweens::Play(targetOrId);
}
int DorvaTween::Play(const Value& target, const Value& id) {
    return Tweens::Play(TweenSelector(target, id));
}
int DorvaTween::PlayAll() {
    return Tweens::Play(TweenSelector::All());
}
int DorvaTween::PlayBackwards(const Value& targetOrId) {
    return Tweens::PlayBackwards(targetOrId);
}
int DorvaTween::PlayBackwards(const Value& target, const Value& id) {
    return Tweens::PlayBackwards(TweenSelector(target, id));
}
int DorvaTween::PlayBackwardsAll() {
    return Tweens::PlayBackwards(TweenSelector::All());
}
int DorvaTween::PlayForward(const Value& targetOrId) {
    return Tweens::PlayForward(targetOrId);
}
int DorvaTween::PlayForward(const Value& target, const Value& id) {
    return Tweens::PlayForward(TweenSelector(target, id));
}
int DorvaTween::PlayForwardAll() {
    return Tweens::PlayForward(TweenSelector::All());
}
int DorvaTween::Restart(const Value& targetOrId, bool includeDelay) {
    return Tweens::Restart(targetOrId, includeDelay);
}
int DorvaTween::Restart(const Value& target, const Value& id, bool includeDelay) {
    return Tweens::Restart(TweenSelector(target, id), includeDelay);
}
int DorvaTween::RestartAll(bool includeDelay) {
    return Tweens::Restart(TweenSelector::All(), includeDelay);
}
int DorvaTween::Rewind(const Value& targetOrId, bool includeDelay) {
    return Tweens::Rewind(targetOrId, includeDelay);
}
int DorvaTween::RewindAll(bool includeDelay) {
    return Tweens::Rewind(TweenSelector::All(), includeDelay);
}
int DorvaTween::SmoothRewind(const Value& targetOrId) {
    return Tweens::SmoothRewind(targetOrId);
}
int DorvaTween::SmoothRewindAll() {
    return Tweens::SmoothRewind(TweenSelector::All());
}
int DorvaTween::TogglePause(const Value& targetOrId) {
    return Tweens::TogglePause(targetOrId);
}
int DorvaTween::TogglePauseAll() {
    return Tweens::TogglePause(TweenSelector::All());
}
int DorvaTween::TotalPlayingTweens() {
    return Tweens::TotalPlayingTweens();
}

Tweening::Sequence* DorvaTween::Sequence() {
    return Tweening::Tween::Get<Tweening::Sequence>(Tweens::MakeSequence());
}

DorvaTween::Tweener* DorvaTween::ToInt(Orrin::TweenSetter<int> setter, int startValue, int endValue,
                                       float duration) {
    return Tweening::Tween::Get<Tweener>(Tweens::To<int>([startValue] { return startValue; },
                                                         std::move(setter), endValue, duration));
}

DorvaTween::Tweener* DorvaTween::ToFloat(Orrin::TweenSetter<float> setter, float startValue,
                                         float endValue, float duration) {
    return Tweening::Tween::Get<Tweener>(Tweens::To<float>([startValue] { return startValue; },
                                                           std::move(setter), endValue, duration));
}

}  // namespace Dorva
