/*
 * Runs a particle system's play state and clock. The public calls fan out over the object's
 * subtree, or reach this system alone, and end in a per-system method that moves the state. A
 * fresh start goes through `Begin`, which seeds the random source and resets the clock; frames and
 * `Simulate` then feed time to `Advance`. `Settle` returns a finished system to Stopped once its
 * last particle is gone.
 */
#include "host/particles/ParticleSystem.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/particles/Particles.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(ParticleSystem, "Orrin.ParticleSystem")

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("main", &ParticleSystem::m_main)
        .Add("emission", &ParticleSystem::m_emission)
        .Add("shape", &ParticleSystem::m_shape)
        .Add("colorOverLifetime", &ParticleSystem::m_colorOverLifetime)
        .Add("sizeOverLifetime", &ParticleSystem::m_sizeOverLifetime)
        .Add("rotationOverLifetime", &ParticleSystem::m_rotationOverLifetime)
        .Add("randomSeed", &ParticleSystem::m_randomSeed)
        .Add("useAutoRandomSeed", &ParticleSystem::m_autoSeed);
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    // Covers destruction while still listed; `OnDisable` clears the flag, so nothing is delisted
    // twice.
    if (m_listed) {
        Particles::Delist(*this);
    }
}

void ParticleSystem::Awake() {
    if (!sceneObject().GetComponent<ParticleSystemRenderer>()) {
        sceneObject().AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    if (!m_listed) {
        Particles::Enlist(*this);
        m_listed = true;
    }
    // Enabling again starts a fresh run, since `OnDisable` left the state at Stopped.
    if (m_main.playOnAwake) {
        PlayOne();
    }
}

void ParticleSystem::OnDisable() {
    if (m_listed) {
        Particles::Delist(*this);
        m_listed = false;
    }
    ClearOne();
    // Forced, because `Settle` leaves a paused or mid-cycle system in its state.
    m_state = State::Stopped;
}

bool ParticleSystem::isEmitting() const {
    // False during the start delay and once the cycles are over, though the state may still be
    // Playing while particles live on.
    return m_state == State::Playing && m_delayLeft <= 0 && !m_cycleOver;
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    std::vector<ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems);
    // Makes sure the call reaches the system it was made on, even if the search did not return it.
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        systems.insert(systems.begin(), this);
    }
    for (ParticleSystem* system : systems) {
        call(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PauseOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) { s.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.ClearOne(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    // Checked before any system is touched, so a bad time changes none of them. Zero passes: it
    // takes no step but still leaves the system paused.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        ThrowArgumentRange("seconds", "take a finite time of 0 or more");
    }
    ForSystems(withChildren,
               [&](ParticleSystem& s) { s.SimulateOne(seconds, restart, fixedTimeStep); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    const_cast<ParticleSystem*>(this)->ForSystems(withChildren, [&alive](ParticleSystem& s) {
        // An empty system still counts while its cycles last, which covers the start delay and
        // gaps between emissions; a stopping one counts only through its particles.
        alive = alive || s.particleCount() > 0 ||
                ((s.m_state == State::Playing || s.m_state == State::Paused) && !s.m_cycleOver);
    });
    return alive;
}

void ParticleSystem::PlayOne() {
    switch (m_state) {
        case State::Playing:
            return;
        case State::Paused:
            // Resumes without `Begin`, so the clock, the remaining delay and the random sequence
            // carry on.
            m_state = m_pausedFrom;
            if (m_state != State::Stopped) {
                return;
            }
            break;
        case State::Stopped:
        // Playing again while the last particles die out resets the clock and seed but keeps those
        // particles, as `Begin` does not clear them.
        case State::Stopping:
            break;
    }
    Begin();
    m_state = State::Playing;
}

void ParticleSystem::PauseOne() {
    // A second pause must not record Paused as the state to return to.
    if (m_state != State::Paused && m_state != State::Stopped) {
        m_pausedFrom = m_state;
        m_state = State::Paused;
    }
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        ClearOne();
    }
    if (m_state != State::Stopped) {
        // A paused system moves on too, so frames step it again until its particles are gone; if
        // it is already empty, `Settle` stops it at once.
        m_state = State::Stopping;
        Settle();
    }
}

void ParticleSystem::ClearOne() {
    m_particles.Clear();
    ++m_version;
    Settle();
}

void ParticleSystem::SimulateOne(float seconds, bool restart, bool fixedTimeStep) {
    if (restart) {
        ClearOne();
        // Makes the branch below run `Begin`; without it a playing system would keep its old
        // clock.
        m_state = State::Stopped;
    }
    if (m_state == State::Paused) {
        // Without a restart, time adds up: two calls of 1 second leave the system 2 seconds in.
        m_state = m_pausedFrom;
    }
    if (m_state == State::Stopped) {
        Begin();
        m_state = State::Playing;
    }
    float step = seconds;
    if (fixedTimeStep) {
        // At most this many steps: longer spans are stepped more coarsely.
        constexpr float kMostSteps = 10000;
        // With a fixed step of 0.02, 1000 seconds run as 10000 steps of 0.1 instead of 50000 of
        // 0.02.
        step = std::max(static_cast<float>(World::Current().times().fixedDeltaTime),
                        seconds / kMostSteps);
    }
    float left = seconds;
    while (left > 0 && m_state != State::Stopped) {
        // The last step takes the remainder: 0.05 seconds at 0.02 run as 0.02, 0.02 and 0.01.
        float now = std::min(step, left);
        Advance(now);
        left -= now;
    }
    if (m_state != State::Stopped) {
        // Left paused so that frames do not move the simulated result; playing goes on from here.
        m_pausedFrom = m_state;
        m_state = State::Paused;
    }
}

void ParticleSystem::StepFrame(float deltaTime, float unscaledDeltaTime) {
    if (m_state != State::Playing && m_state != State::Stopping) {
        return;
    }
    float seconds = m_main.useUnscaledTime ? unscaledDeltaTime : deltaTime;
    Advance(seconds * std::max(m_main.simulationSpeed, 0.0f));
}

void ParticleSystem::Begin() {
    // Must come before the delay is drawn below, so that a fixed seed repeats the delay as well.
    m_random.Seed(m_autoSeed ? Random::Default().NextBits() : m_randomSeed);
    m_time = 0;
    m_emitCarry = 0;
    m_cycleOver = false;
    m_burstsFired.assign(m_emission.bursts.size(), 0);
    // A curve is read at its start, and a negative draw means no delay: -1 to 1 with a pick of
    // 0.25 gives -0.5, taken as 0.
    m_delayLeft = std::max(m_main.startDelay.Evaluate(0, m_random.value()), 0.0f);
}

void ParticleSystem::Settle() {
    // Paused is not among these, so a paused system stays paused even when emptied.
    bool done = m_state == State::Stopping || (m_state == State::Playing && m_cycleOver);
    if (done && m_particles.count() == 0) {
        m_state = State::Stopped;
    }
}

float ParticleSystem::cycleLength() const {
    // A NaN or infinite duration also takes the floor, so the result is finite and at least 0.05.
    return std::isfinite(m_main.duration) ? std::max(m_main.duration, 0.05f) : 0.05f;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    // With 25 alive and room for 10, the first 10 are copied and 10 is returned; entries past the
    // live count stay untouched.
    std::size_t n = std::min(out.size(), m_particles.count());
    const ParticleBuffer& p = m_particles;
    for (std::size_t i = 0; i < n; ++i) {
        Particle& one = out[i];
        one.position = {p.px[i], p.py[i], p.pz[i]};
        one.velocity = {p.vx[i], p.vy[i], p.vz[i]};
        one.startLifetime = p.lifetime[i];
        one.remainingLifetime = std::max(p.lifetime[i] - p.age[i], 0.0f);
        one.startSize = p.size[i];
        one.rotation = p.rotation[i];
        one.startColor = p.color[i];
        one.randomSeed = p.seed[i];
    }
    return static_cast<int>(n);
}

std::vector<Particle> ParticleSystem::GetParticles() const {
    std::vector<Particle> all(m_particles.count());
    GetParticles(all);
    return all;
}

}  // namespace Orrin
