#pragma once
// One running tween: its clock, loops, direction, settings and hooks. What it drives is the
// business of a subclass (a value through a getter and a setter, a path, a sequence of tweens).
//
// Tween objects belong to the tween registry and are reused: code outside this folder holds a
// `TweenHandle`, which stops resolving the moment its tween dies.
#include "base/Value.h"
#include "host/tween/Ease.h"
#include "host/tween/TweenCallbacks.h"
#include "host/tween/TweenEnums.h"

#include <cstdint>
#include <memory>

namespace Orrin {

class Sequence;
class Tween;
class TweenState;

/// What the registry keeps of a tween beside its clock: kept apart, so that the update pass
/// reads as little memory as it can.
struct TweenRecord {
    TweenState* state = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t handleSlot = 0;
    std::uint32_t activeSlot = 0;
    Tween* targetPrev = nullptr;
    Tween* targetNext = nullptr;
    Tween* idPrev = nullptr;
    Tween* idNext = nullptr;
    bool inTargetIndex = false;
    bool inIdIndex = false;
    Value target;
    Value id;
};

class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    bool alive() const { return !m_dead; }
    bool isSequence() const { return m_isSequence; }
    /// Playing includes waiting out the delay; a tween at its end is not playing.
    bool isPlaying() const { return m_playing; }
    bool isComplete() const { return m_complete; }
    bool isBackwards() const { return m_backwards; }
    /// True while it is a member of a sequence, which then drives it.
    bool isNested() const { return m_parent != nullptr; }
    /// Whether it has read its start values (a sequence: whether it has moved).
    bool isStarted() const { return m_started; }
    /// The sequence it is a member of, or null.
    Sequence* parent() const { return m_parent; }

    float delay() const { return m_delay; }
    /// One loop, in seconds; for a speed-based tween that has not started, the speed.
    float duration() const { return m_duration; }
    /// Every loop; infinite for infinite loops.
    double totalDuration() const;
    /// Seconds into the current loop, or into every loop.
    double elapsed(bool includeLoops) const;
    int loops() const { return m_loops; }
    std::int64_t completedLoops() const { return m_completedLoops; }
    LoopType loopType() const { return m_loopType; }
    UpdateType updateType() const { return m_updateType; }
    bool independentUpdate() const { return m_independent; }
    float timeScale() const { return m_timeScale; }
    Ease ease() const { return m_ease; }
    bool autoKill() const { return m_autoKill; }
    const Value& target() const { return m_record->target; }
    const Value& id() const { return m_record->id; }

protected:
    Tween();

    /// Reads start values and works out anything that depends on them. Runs once, when the
    /// tween first moves; may set `m_duration` (speed-based tweens).
    virtual void Startup() {}
    /// Shows the tween at `eased` along loop `loop` (0 is the first). `loopChanged` is true when
    /// this move crossed into another loop; `fireNested` says whether nested hooks may run.
    virtual void Render(float eased, std::int64_t loop, bool loopChanged, bool fireNested) = 0;
    /// Takes `From`; false when this kind of tween has no start to swap.
    virtual bool ApplyFrom(bool relative) { return false; }
    /// A distance for speed-based tweens, known once `Startup` read the start.
    virtual float SpeedDistance() const { return 0.0f; }
    /// Puts every subclass field back to its default, before the object is reused.
    virtual void ResetValues() {}

    /// Runs a hook; the registry catches what it throws.
    void Fire(const Action TweenCallbacks::*hook);
    TweenCallbacks& Callbacks();
    /// The hooks, or null when none was ever set.
    const TweenCallbacks* hooks() const { return m_callbacks.get(); }
    bool TargetAlive() const { return m_targetBlock == nullptr || m_targetBlock->object; }
    /// The value of the snapping setting, for subclasses that round.
    bool snapping() const { return m_snapping; }
    bool relative() const { return m_relative; }
    bool speedBased() const { return m_speedBased; }
    /// The duration argument before a speed-based tween turns it into seconds.
    float speedOrDuration() const { return m_duration; }
    TweenState& state() const { return *m_record->state; }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetCurve(Ease ease) {
        m_ease = ease;
        m_curve = EaseFunctionOf(ease);
    }

private:
    friend class Sequence;
    friend class TweenHandle;
    friend class TweenState;

    enum class Move : std::uint8_t {
        Update,    // a frame step: every hook
        Goto,      // a jump: only completion
        Complete,  // completion, nested hooks only when asked
        Silent,    // no hook at all, no completion (rewinds, restarts)
    };

    void ResetAll();
    bool EnsureStarted();
    double FullPosition() const {
        return static_cast<double>(m_completedLoops) * m_duration + m_position;
    }
    /// One frame of play: `dt` is already scaled.
    void Step(float dt);
    /// The common frame, kept inline for the update pass: forwards, started, no delay left,
    /// and still inside the current loop. False when `Step` must take it.
    bool StepWithinLoop(float dt) {
        // Bitwise on purpose: one branch for the whole test.
        float next = m_position + dt;
        if (m_backwards | !m_playFired | !m_delayDone | !(dt >= 0.0f) | !(next < m_duration)) {
            return false;
        }
        m_position = next;
        float u = next / m_duration;
        bool mirrored = (m_loopType == LoopType::Yoyo) & ((m_completedLoops & 1) != 0);
        u = mirrored ? 1.0f - u : u;
        Render(m_curve(u, m_overshoot, m_period), m_completedLoops, false, true);
        if (m_callbacks) [[unlikely]] {
            if (!m_dead) {
                Fire(&TweenCallbacks::onUpdate);
            }
        }
        return true;
    }
    void MoveTo(double position, Move how, bool fireNested);
    void RenderCurrent(bool loopChanged, bool fireNested);
    void SetLoopsClamped(int loops);

    // Read on every step: the first cache line holds all of it.
    LifeBlock* m_targetBlock = nullptr;  // set when the target is an object that can die
    EaseFunction m_curve = EaseFunctionOf(Ease::QuadOut);  // follows m_ease
    float m_duration = 0.0f;
    float m_position = 0.0f;  // seconds into the current loop
    std::int64_t m_completedLoops = 0;
    float m_timeScale = 1.0f;
    float m_overshoot = 1.70158f;
    float m_period = 0.0f;
    int m_loops = 1;  // negative: for ever
    Ease m_ease = Ease::QuadOut;
    LoopType m_loopType = LoopType::Restart;
    UpdateType m_updateType = UpdateType::Normal;
    bool m_playing : 1 = true;
    bool m_backwards : 1 = false;
    bool m_complete : 1 = false;
    bool m_dead : 1 = false;
    bool m_started : 1 = false;  // start values were read
    bool m_delayDone : 1 = true;
    bool m_startFired : 1 = false;
    bool m_playFired : 1 = false;
    bool m_independent : 1 = false;
    bool m_autoKill : 1 = true;
    bool m_recyclable : 1 = true;
    bool m_relative : 1 = false;
    bool m_speedBased : 1 = false;
    bool m_snapping : 1 = false;
    bool m_isSequence : 1 = false;

    std::unique_ptr<TweenCallbacks> m_callbacks;  // made on first use, kept across reuse
    float m_delay = 0.0f;
    float m_elapsedDelay = 0.0f;
    Sequence* m_parent = nullptr;
    std::unique_ptr<TweenRecord> m_record;
};

}  // namespace Orrin
