#pragma once
// A checked handle to one tween. It resolves to nothing once the tween dies, and never to a
// later tween that reuses the object, so keeping one is always safe: every operation on a dead
// handle does nothing and returns the handle.
//
// The settings chain: `Tweens::To<float>(get, set, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2)`.
#include "base/Value.h"
#include "host/tween/TweenCallbacks.h"
#include "host/tween/TweenEnums.h"

#include <cstddef>
#include <cstdint>

namespace Orrin {

class Tween;

class TweenHandle {
public:
    TweenHandle() = default;
    /// A handle to a live tween (null gives an empty handle).
    static TweenHandle Of(const Tween* tween);

    /// The tween, or null once it died.
    Tween* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
    std::size_t Hash() const { return std::hash<std::uint64_t>()(m_serial); }

    // Settings. Those that shape the start (relative, speed-based, from) count only before the
    // tween first moves.
    TweenHandle SetAutoKill(bool autoKillOnCompletion = true) const;
    TweenHandle SetDelay(float delay) const;
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(Ease ease, float overshoot) const;
    TweenHandle SetEase(Ease ease, float amplitude, float period) const;
    TweenHandle SetId(const Value& id) const;
    /// -1 (or any negative count) loops for ever; 0 counts as 1. Keeps the loop type.
    TweenHandle SetLoops(int loops) const;
    TweenHandle SetLoops(int loops, LoopType loopType) const;
    /// Whether the object may be reused once the tween dies; handles stay safe either way.
    TweenHandle SetRecyclable(bool recyclable = true) const;
    TweenHandle SetRelative(bool isRelative = true) const;
    TweenHandle SetSnapping(bool snapping = true) const;
    TweenHandle SetSpeedBased(bool isSpeedBased = true) const;
    /// Any value; an object target that is destroyed kills the tween silently.
    TweenHandle SetTarget(const Value& target) const;
    TweenHandle SetUpdate(bool isIndependentUpdate) const;
    /// Throws `ArgumentRange` for a number that names no update type.
    TweenHandle SetUpdate(UpdateType updateType, bool isIndependentUpdate = false) const;
    TweenHandle SetTimeScale(float timeScale) const;
    /// Runs from the given value to the current one (plus the current one when relative); the
    /// value is read and the from value shown at once. Only plain value and rotation tweens
    /// take it.
    TweenHandle From(bool isRelative = false) const;

    TweenHandle OnComplete(Action callback) const;
    TweenHandle OnKill(Action callback) const;
    TweenHandle OnPause(Action callback) const;
    TweenHandle OnPlay(Action callback) const;
    TweenHandle OnRewind(Action callback) const;
    TweenHandle OnStart(Action callback) const;
    TweenHandle OnStepComplete(Action callback) const;
    TweenHandle OnUpdate(Action callback) const;
    TweenHandle OnWaypointChange(WaypointAction callback) const;

    // Sequences: these do nothing unless this handle is a sequence that has not moved yet
    // and `tween` is a live tween that no sequence holds.
    TweenHandle Append(const TweenHandle& tween) const;
    TweenHandle AppendCallback(Action callback) const;
    TweenHandle AppendInterval(float interval) const;
    TweenHandle Insert(float atPosition, const TweenHandle& tween) const;
    TweenHandle InsertCallback(float atPosition, Action callback) const;
    TweenHandle Join(const TweenHandle& tween) const;
    TweenHandle Prepend(const TweenHandle& tween) const;
    TweenHandle PrependCallback(Action callback) const;
    TweenHandle PrependInterval(float interval) const;

    // Controls of this tween alone; each returns whether it changed anything. A member of a
    // sequence can only be killed: its sequence drives it.
    bool Kill(bool complete = false) const;
    bool Complete(bool withCallbacks = false) const;
    bool Flip() const;
    bool Goto(float to, bool andPlay = false) const;
    bool Pause() const;
    bool Play() const;
    bool PlayBackwards() const;
    bool PlayForward() const;
    bool Restart(bool includeDelay = true) const;
    bool Rewind(bool includeDelay = true) const;
    bool SmoothRewind() const;
    bool TogglePause() const;

private:
    std::uint32_t m_slot = 0;
    std::uint64_t m_serial = 0;
};

}  // namespace Orrin

template <>
struct std::hash<Orrin::TweenHandle> {
    std::size_t operator()(const Orrin::TweenHandle& h) const { return h.Hash(); }
};
