/*
 * Turns elapsed time into an eased position, hands it to the subclass through Render and raises
 * the hooks around it. Step uses up the delay, starts the tween, then either moves inside the
 * current loop or passes a position over all loops to MoveTo, which splits it into whole loops and
 * a rest. EnsureStarted guards both ways, so start values are read once, before the first render.
 * A hook may kill the tween, which is why m_dead is tested between stages.
 */
#include "host/tween/Tween.h"

#include "host/tween/Ease.h"
#include "host/tween/TweenState.h"

#include <cmath>
#include <limits>

namespace Orrin {

Tween::Tween() : m_record(std::make_unique<TweenRecord>()) {}

Tween::~Tween() = default;

double Tween::totalDuration() const {
    // Endless loops are stored as -1; multiplied out, they would give a negative total, and MoveTo
    // would take every position for the end.
    if (m_loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(m_duration) * m_loops;
}

double Tween::elapsed(bool includeLoops) const {
    return includeLoops ? FullPosition() : m_position;
}

TweenCallbacks& Tween::Callbacks() {
    if (!m_callbacks) {
        m_callbacks = std::make_unique<TweenCallbacks>();
    }
    return *m_callbacks;
}

void Tween::Fire(const Action TweenCallbacks::*hook) {
    if (!m_callbacks || !((*m_callbacks).*hook)) {
        return;
    }
    // A copy: the hook may replace itself, or kill this tween, while it runs.
    Action action = (*m_callbacks).*hook;
    action();
}

void Tween::ResetAll() {
    m_targetBlock = nullptr;
    m_duration = 0.0f;
    m_position = 0.0f;
    m_completedLoops = 0;
    m_delay = 0.0f;
    m_elapsedDelay = 0.0f;
    m_timeScale = 1.0f;
    m_overshoot = 1.70158f;
    m_period = 0.0f;
    m_loops = 1;
    SetCurve(m_isSequence ? Ease::Linear : Ease::QuadOut);
    m_loopType = LoopType::Restart;
    m_updateType = UpdateType::Normal;
    m_playing = true;
    m_backwards = false;
    m_complete = false;
    m_dead = false;
    m_started = false;
    m_delayDone = true;
    m_startFired = false;
    m_playFired = false;
    m_independent = false;
    m_autoKill = true;
    m_recyclable = true;
    m_relative = false;
    m_speedBased = false;
    m_snapping = false;
    if (m_callbacks) {
        m_callbacks->Clear();
    }
    m_parent = nullptr;
    // The links are dropped without touching the neighbours, so the tween must have left both
    // indexes before this runs. The state, serial and slots of the record are kept.
    TweenRecord& record = *m_record;
    record.targetPrev = record.targetNext = record.idPrev = record.idNext = nullptr;
    record.inTargetIndex = record.inIdIndex = false;
    record.target = Value();
    record.id = Value();
    ResetValues();
}

bool Tween::EnsureStarted() {
    if (m_started) {
        return !m_dead;
    }
    // Set before Startup, so a getter that moves this same tween cannot start it twice.
    m_started = true;
    Startup();
    // Until now m_duration held a speed: a distance of 10 at speed 4 becomes 2.5 seconds. A speed
    // of zero, or a quotient that overflows, gives 0.
    if (m_speedBased && m_parent == nullptr && !m_isSequence) {
        float speed = m_duration;
        float distance = SpeedDistance();
        m_duration = speed > 0.0f && std::isfinite(distance) ? distance / speed : 0.0f;
        if (!std::isfinite(m_duration)) {
            m_duration = 0.0f;
        }
    }
    return !m_dead;
}

void Tween::SetLoopsClamped(int loops) {
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
}

void Tween::RenderCurrent(bool loopChanged, bool fireNested) {
    // At the end m_completedLoops equals m_loops, one past the last loop index. A Yoyo tween of 2
    // loops thus renders loop 1 at its end, where u is mirrored to 0, back at the start value.
    std::int64_t loop = m_complete ? (m_loops > 0 ? m_loops - 1 : 0) : m_completedLoops;
    float local = m_complete ? m_duration : m_position;
    float u = m_duration > 0.0f ? local / m_duration : 1.0f;
    if (m_loopType == LoopType::Yoyo && (loop & 1) != 0) {
        u = 1.0f - u;
    }
    Render(EaseValue(m_ease, u, m_overshoot, m_period), loop, loopChanged, fireNested);
}

void Tween::Step(float dt) {
    if (!m_delayDone) {
        if (!(dt > 0.0f)) {
            return;
        }
        m_elapsedDelay += dt;
        if (m_elapsedDelay < m_delay) {
            return;
        }
        // Time beyond the delay is carried into the move: a delay of 0.5 with 0.4 waited and a
        // step of 0.3 leaves 0.2.
        dt = m_elapsedDelay - m_delay;
        m_elapsedDelay = m_delay;
        m_delayDone = true;
    }
    if (!std::isfinite(dt)) {
        return;
    }
    if (!m_playFired) {
        if (!EnsureStarted()) {
            return;
        }
        m_playFired = true;
        if (!m_startFired) {
            m_startFired = true;
            Fire(&TweenCallbacks::onStart);
        }
        Fire(&TweenCallbacks::onPlay);
        if (m_dead || !m_playing) {
            return;
        }
    }
    // The common case: forwards, and still inside the current loop.
    if (!m_backwards && dt >= 0.0f && m_position + dt < m_duration && m_started) [[likely]] {
        m_position += dt;
        RenderCurrent(false, true);
        if (!m_dead && m_callbacks) {
            Fire(&TweenCallbacks::onUpdate);
        }
        return;
    }
    MoveTo(FullPosition() + (m_backwards ? -dt : dt), Move::Update, true);
}

void Tween::MoveTo(double position, Move how, bool fireNested) {
    if (!EnsureStarted() || std::isnan(position)) {
        return;
    }
    bool update = how == Move::Update;
    if (update && !m_startFired) {
        m_startFired = true;
        Fire(&TweenCallbacks::onStart);
        if (m_dead) {
            return;
        }
    }
    bool wasComplete = m_complete;
    std::int64_t oldLoops = m_completedLoops;
    // Handled apart because the division by m_duration below would give infinity or NaN.
    if (m_duration <= 0.0f && m_loops < 0) {
        // Endless loops of no length: sit on the end value for ever.
        m_position = 0.0f;
        m_completedLoops = 0;
        m_complete = false;
        Render(1.0f, 0, false, fireNested);
        if (update && !m_dead) {
            Fire(&TweenCallbacks::onUpdate);
        }
        return;
    }
    double total = totalDuration();
    if (position < 0.0) {
        position = 0.0;
    }
    if (position >= total) {
        m_completedLoops = m_loops;
        m_position = m_duration;
        m_complete = true;
    } else {
        // With loops of 2 seconds, position 5 gives 2 completed loops and 1 second into the third.
        double whole = std::floor(position / m_duration);
        // Keeps the value within the 64-bit range, as converting a larger double is undefined.
        if (whole > 9.0e18) {
            whole = 9.0e18;
        }
        m_completedLoops = static_cast<std::int64_t>(whole);
        double rest = position - whole * m_duration;
        m_position = rest < m_duration ? static_cast<float>(rest) : m_duration;
        m_complete = false;
    }
    bool loopChanged = m_completedLoops != oldLoops;
    RenderCurrent(loopChanged, fireNested);
    if (m_dead) {
        return;
    }
    if (update) {
        Fire(&TweenCallbacks::onUpdate);
        if (m_dead) {
            return;
        }
        if (loopChanged) {
            Fire(&TweenCallbacks::onStepComplete);
            if (m_dead) {
                return;
            }
        }
    }
    // Only arriving at the end counts, so a further move there does not complete again. m_autoKill
    // is read after the hook, which can therefore still change it; a nested tween is not killed
    // here.
    if (m_complete && !wasComplete && how != Move::Silent) {
        m_playing = false;
        Fire(&TweenCallbacks::onComplete);
        if (!m_dead && m_autoKill && m_parent == nullptr) {
            state().Kill(this);
        }
        return;
    }
    // The position was raised to 0 above, so a backward step that overshoots the start also ends
    // here, after its render.
    if (update && m_backwards && position <= 0.0) {
        m_playing = false;
        Fire(&TweenCallbacks::onRewind);
    }
}

}  // namespace Orrin
