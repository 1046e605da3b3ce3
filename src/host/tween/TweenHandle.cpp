/*
 * Resolves a slot and serial to a live tween on each call and passes the request on, or leaves
 * things as they are when nothing resolves. Simple settings go straight into the tween's fields,
 * while id, target and update type go through TweenState, which keeps the lists and indexes.
 * Sequence edits go to Sequence, and playback controls pass through Apply to TweenState::Control.
 * Setters return a copy of the handle, so a chain carries on even when the tween is dead. Some
 * settings are refused once the tween, or a sequence above it, has started.
 */
#include "host/tween/TweenHandle.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/tween/Ease.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenState.h"

#include <cmath>

namespace Orrin {

namespace {
// NaN fails the comparison, so it becomes 0 along with negative and infinite input; 1.5 passes
// unchanged.
float Seconds(float v) {
    return v > 0.0f && std::isfinite(v) ? v : 0.0f;
}

/// A member's loops are part of its sequence's layout, so they change only until the sequence
/// (and every sequence holding it) first moves.
bool LoopsOpen(const Tween* tween) {
    for (const Sequence* s = tween->parent(); s; s = s->parent()) {
        if (s->isStarted()) {
            return false;
        }
    }
    return true;
}

// Call this after changing the delay or loops of a tween, so that a sequence holding it learns of
// the new length.
void Resized(Tween* tween) {
    if (Sequence* parent = tween->parent()) {
        parent->MemberResized(tween);
    }
}

// Tests for null and for the kind of tween only; whether the sequence has already started is not
// checked here.
Sequence* AsOpenSequence(Tween* tween) {
    return tween && tween->isSequence() ? static_cast<Sequence*>(tween) : nullptr;
}
}  // namespace

TweenHandle TweenHandle::Of(const Tween* tween) {
    TweenHandle handle;
    // A null or dead tween leaves the serial at 0, which Get takes as an empty handle without
    // asking the registry.
    if (tween && tween->alive()) {
        handle.m_slot = tween->m_record->handleSlot;
        handle.m_serial = tween->m_record->serial;
    }
    return handle;
}

Tween* TweenHandle::Get() const {
    if (m_serial == 0) {
        return nullptr;
    }
    // Find may give null, so a handle used while no registry exists resolves to nothing, like that
    // of a dead tween.
    TweenState* state = Services::Find<TweenState>();
    return state ? state->Resolve(m_slot, m_serial) : nullptr;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    if (Tween* t = Get()) {
        t->m_autoKill = autoKill;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float delay) const {
    if (Tween* t = Get()) {
        t->m_delay = Seconds(delay);
        Resized(t);
        // Once the tween moves, a new delay waits only for the next restart.
        if (!t->m_started) {
            // Time already waited counts: after 0.3 seconds, a new delay of 0.2 is over at once,
            // while 0.5 leaves 0.2 to wait.
            t->m_delayDone = t->m_elapsedDelay >= t->m_delay;
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = Get()) {
        // SetCurve changes m_ease and m_curve together. RenderCurrent reads the first and
        // StepWithinLoop the second, so setting just one would make frames follow different
        // curves.
        t->SetCurve(ease);
        t->m_overshoot = DefaultEaseParameter(ease);
        t->m_period = 0.0f;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    if (Tween* t = Get()) {
        t->SetCurve(ease);
        t->m_overshoot = overshoot;
        // Clears a period left by an earlier call with three arguments, which the new curve would
        // otherwise receive.
        t->m_period = 0.0f;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease, float amplitude, float period) const {
    if (Tween* t = Get()) {
        t->SetCurve(ease);
        // Amplitude and overshoot share one field, so the latest SetEase call decides what it
        // holds.
        t->m_overshoot = amplitude;
        t->m_period = period;
    }
    return *this;
}

TweenHandle TweenHandle::SetId(const Value& id) const {
    if (Tween* t = Get()) {
        // The registry makes the change because the record also carries the links of the id index,
        // which have to match the id.
        t->m_record->state->SetId(t, id);
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops) const {
    if (Tween* t = Get(); t && LoopsOpen(t)) {
        t->SetLoopsClamped(loops);
        Resized(t);
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType loopType) const {
    // The count and the loop type are taken together or not at all: once the layout is closed,
    // both are refused.
    if (Tween* t = Get(); t && LoopsOpen(t)) {
        t->SetLoopsClamped(loops);
        t->m_loopType = loopType;
        Resized(t);
    }
    return *this;
}

TweenHandle TweenHandle::SetRecyclable(bool recyclable) const {
    if (Tween* t = Get()) {
        t->m_recyclable = recyclable;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool isRelative) const {
    // Startup reads this flag when it works out the end value, so a later change could no longer
    // move that end.
    if (Tween* t = Get(); t && !t->m_started) {
        t->m_relative = isRelative;
    }
    return *this;
}

TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    if (Tween* t = Get()) {
        t->m_snapping = snapping;
    }
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool isSpeedBased) const {
    // EnsureStarted converts the speed to seconds once. Changing the flag afterwards would leave
    // m_duration in the wrong unit for it.
    if (Tween* t = Get(); t && !t->m_started) {
        t->m_speedBased = isSpeedBased;
    }
    return *this;
}

TweenHandle TweenHandle::SetTarget(const Value& target) const {
    if (Tween* t = Get()) {
        t->m_record->state->SetTarget(t, target);
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool isIndependentUpdate) const {
    if (Tween* t = Get()) {
        t->m_independent = isIndependentUpdate;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(UpdateType updateType, bool isIndependentUpdate) const {
    // The type picks one of the update lists: a number from outside must name one.
    if (static_cast<unsigned>(updateType) > static_cast<unsigned>(UpdateType::Fixed)) {
        ThrowArgumentRange("updateType", "not an update type");
    }
    if (Tween* t = Get()) {
        t->m_record->state->SetUpdateType(t, updateType);
        t->m_independent = isIndependentUpdate;
    }
    return *this;
}

TweenHandle TweenHandle::SetTimeScale(float timeScale) const {
    if (Tween* t = Get()) {
        // Only NaN and infinity fall back to 1; zero and negative scales are stored as given.
        t->m_timeScale = std::isfinite(timeScale) ? timeScale : 1.0f;
    }
    return *this;
}

TweenHandle TweenHandle::From(bool isRelative) const {
    Tween* t = Get();
    if (t == nullptr || t->m_started || t->isNested()) {
        return *this;
    }
    // Taken before the target check, so it spans both the kill and the getter and setter calls
    // made by ApplyFrom.
    TweenState::Busy busy(*t->m_record->state);
    // With the target object gone, the getter must not run, so the tween dies instead of reading a
    // start value.
    if (!t->TargetAlive()) {
        t->m_record->state->Kill(t);
        return *this;
    }
    // Starting at once fixes the swapped ends and turns a speed into seconds. It also means
    // SetRelative and SetSpeedBased have to come before From in a chain, as both are ignored on a
    // started tween.
    if (t->ApplyFrom(isRelative)) {
        t->EnsureStarted();
    }
    return *this;
}

// Callbacks() makes the hook block on first use, so a tween without hooks keeps a null pointer and
// its steps skip the hook work. On a dead handle the callback is simply dropped.
#define ORRIN_TWEEN_HOOK(Name, field, Type)              \
    TweenHandle TweenHandle::Name(Type callback) const { \
        if (Tween* t = Get()) {                          \
            t->Callbacks().field = std::move(callback);  \
        }                                                \
        return *this;                                    \
    }
ORRIN_TWEEN_HOOK(OnComplete, onComplete, Action)
ORRIN_TWEEN_HOOK(OnKill, onKill, Action)
ORRIN_TWEEN_HOOK(OnPause, onPause, Action)
ORRIN_TWEEN_HOOK(OnPlay, onPlay, Action)
ORRIN_TWEEN_HOOK(OnRewind, onRewind, Action)
ORRIN_TWEEN_HOOK(OnStart, onStart, Action)
ORRIN_TWEEN_HOOK(OnStepComplete, onStepComplete, Action)
ORRIN_TWEEN_HOOK(OnUpdate, onUpdate, Action)
ORRIN_TWEEN_HOOK(OnWaypointChange, onWaypointChange, WaypointAction)
#undef ORRIN_TWEEN_HOOK

TweenHandle TweenHandle::Append(const TweenHandle& tween) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        // The argument resolves separately and may be null when that tween has died, so
        // Sequence::Append has to accept null; Insert, Join and Prepend are called the same way.
        s->Append(tween.Get());
    }
    return *this;
}

TweenHandle TweenHandle::AppendCallback(Action callback) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->AppendCallback(std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::AppendInterval(float interval) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->AppendInterval(interval);
    }
    return *this;
}

TweenHandle TweenHandle::Insert(float atPosition, const TweenHandle& tween) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->Insert(atPosition, tween.Get());
    }
    return *this;
}

TweenHandle TweenHandle::InsertCallback(float atPosition, Action callback) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->InsertCallback(atPosition, std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::Join(const TweenHandle& tween) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->Join(tween.Get());
    }
    return *this;
}

TweenHandle TweenHandle::Prepend(const TweenHandle& tween) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->Prepend(tween.Get());
    }
    return *this;
}

TweenHandle TweenHandle::PrependCallback(Action callback) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->PrependCallback(std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::PrependInterval(float interval) const {
    if (Sequence* s = AsOpenSequence(Get())) {
        s->PrependInterval(interval);
    }
    return *this;
}

namespace {
// The controls share this path, and false for a dead handle means nothing changed. The args hold a
// number and a flag whose meaning depends on the control.
bool Apply(const TweenHandle& handle, TweenControl control, ControlArgs args = {}) {
    Tween* t = handle.Get();
    if (t == nullptr) {
        return false;
    }
    return Services::Get<TweenState>().Control(t, control, args);
}
}  // namespace

bool TweenHandle::Kill(bool complete) const {
    return Apply(*this, TweenControl::Kill, {0, complete});
}
bool TweenHandle::Complete(bool withCallbacks) const {
    return Apply(*this, TweenControl::Complete, {0, withCallbacks});
}
bool TweenHandle::Flip() const {
    return Apply(*this, TweenControl::Flip);
}
bool TweenHandle::Goto(float to, bool andPlay) const {
    // The one control that passes a real number, the target position; the flag says whether to
    // play from there.
    return Apply(*this, TweenControl::Goto, {to, andPlay});
}
bool TweenHandle::Pause() const {
    return Apply(*this, TweenControl::Pause);
}
bool TweenHandle::Play() const {
    return Apply(*this, TweenControl::Play);
}
bool TweenHandle::PlayBackwards() const {
    return Apply(*this, TweenControl::PlayBackwards);
}
bool TweenHandle::PlayForward() const {
    return Apply(*this, TweenControl::PlayForward);
}
bool TweenHandle::Restart(bool includeDelay) const {
    // Here the flag carries includeDelay, while Kill and Complete use the same place for other
    // choices, so Control must read it according to the control it is given.
    return Apply(*this, TweenControl::Restart, {0, includeDelay});
}
bool TweenHandle::Rewind(bool includeDelay) const {
    return Apply(*this, TweenControl::Rewind, {0, includeDelay});
}
bool TweenHandle::SmoothRewind() const {
    return Apply(*this, TweenControl::SmoothRewind);
}
bool TweenHandle::TogglePause() const {
    return Apply(*this, TweenControl::TogglePause);
}

}  // namespace Orrin
