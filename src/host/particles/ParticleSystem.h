#pragma once
// A particle system: emits particles by its modules, moves them each frame and lets them die.
// The `ParticleSystemRenderer` on the same object draws them; a system gets one when it wakes
// without one.
//
// A system plays, pauses and stops. Playing runs the start delay, then cycles of `duration`
// seconds (one, or repeating with `loop`), emitting while a cycle runs. A system that waits in
// its start delay is playing, not stopped. Stopping ends emission; the system counts as stopped
// once its last particle has died, and so does a single cycle that has ended. Switching the
// object off clears and stops it; switching it on again plays it from the start when
// `playOnAwake` is set.
//
// The frame steps playing systems after the routines (`Particles::Install`). Randomness comes
// from a stream of the system's own, drawn afresh from the host's stream at each start unless
// `useAutoRandomSeed` is off, when `randomSeed` replays the same particles every time.
//
// Operations that take `withChildren` apply to the systems on active objects below too.
#include "base/math/Matrix4x4.h"
#include "base/math/Random.h"
#include "host/object/Component.h"
#include "host/particles/ColorOverLifetimeModule.h"
#include "host/particles/EmissionModule.h"
#include "host/particles/MainModule.h"
#include "host/particles/Particle.h"
#include "host/particles/ParticleBuffer.h"
#include "host/particles/RotationOverLifetimeModule.h"
#include "host/particles/ShapeModule.h"
#include "host/particles/SizeOverLifetimeModule.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public Component {
    ORRIN_OBJECT(ParticleSystem, Component)

public:
    ParticleSystem();
    ~ParticleSystem() override;
    static void Describe(Fields<ParticleSystem>& fields);

    MainModule& main() { return m_main; }
    const MainModule& main() const { return m_main; }
    EmissionModule& emission() { return m_emission; }
    const EmissionModule& emission() const { return m_emission; }
    ShapeModule& shape() { return m_shape; }
    const ShapeModule& shape() const { return m_shape; }
    ColorOverLifetimeModule& colorOverLifetime() { return m_colorOverLifetime; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return m_colorOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return m_sizeOverLifetime; }
    const SizeOverLifetimeModule& sizeOverLifetime() const { return m_sizeOverLifetime; }
    RotationOverLifetimeModule& rotationOverLifetime() { return m_rotationOverLifetime; }
    const RotationOverLifetimeModule& rotationOverLifetime() const {
        return m_rotationOverLifetime;
    }

    /// Particles alive now.
    int particleCount() const { return static_cast<int>(m_particles.count()); }
    /// Seconds into the current cycle (0 during the start delay).
    float time() const { return m_time; }
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    /// Playing, past the start delay, within a cycle.
    bool isEmitting() const;

    std::uint32_t randomSeed() const { return m_randomSeed; }
    void setRandomSeed(std::uint32_t seed) { m_randomSeed = seed; }
    bool useAutoRandomSeed() const { return m_autoSeed; }
    void setUseAutoRandomSeed(bool automatic) { m_autoSeed = automatic; }

    /// Starts a stopped or stopping system from the beginning (keeping the particles still
    /// alive) and resumes a paused one; a playing system goes on as it was.
    void Play(bool withChildren = true);
    /// Holds everything where it is until `Play`.
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Kills every particle; the play state stays.
    void Clear(bool withChildren = true);
    /// Runs `seconds` of the system's time at once and leaves it paused, as previews and
    /// systems driven by others need. With `restart`, or when stopped, it starts from the
    /// beginning first. With `fixedTimeStep` the time goes in steps of the host's fixed step.
    /// Throws `ArgumentRange` for a negative or non-finite time.
    void Simulate(float seconds, bool withChildren = true, bool restart = true,
                  bool fixedTimeStep = true);
    /// Emits `count` particles now, playing or not; negative counts emit nothing.
    void Emit(int count);
    /// Has particles, or may still emit some.
    bool IsAlive(bool withChildren = true) const;

    /// Copies up to `out.size()` live particles into `out` and returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// All live particles.
    std::vector<Particle> GetParticles() const;

    // For the frame and the renderer.
    /// Advances a playing system by a frame of `deltaTime` (or `unscaledDeltaTime` with
    /// `useUnscaledTime`), scaled by `simulationSpeed`.
    void StepFrame(float deltaTime, float unscaledDeltaTime);
    const ParticleBuffer& particles() const { return m_particles; }
    /// From the simulation space to the world.
    Matrix4x4 SimulationToWorld() const;
    /// The scale that reaches particle sizes.
    Vector3 SizeScale() const;
    /// Changes whenever particles change, so that a drawing of them can be kept.
    std::uint64_t version() const { return m_version; }

    /// Current colour and size of particle `index`, through the over-lifetime modules.
    Color CurrentColor(std::size_t index) const;
    Vector3 CurrentSize(std::size_t index) const;
    /// The same for a start colour or size, a point of life (0 to 1) and a particle's seed.
    Color ColorAt(Color start, float life, std::uint32_t seed) const;
    Vector3 SizeAt(float start, float life, std::uint32_t seed) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Stopping, Paused };

    template <class F>
    void ForSystems(bool withChildren, F&& call);
    void PlayOne();
    void PauseOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void ClearOne();
    void SimulateOne(float seconds, bool restart, bool fixedTimeStep);
    void Begin();
    void Advance(float seconds);
    void Integrate(float seconds);
    void RunCycle(float seconds);
    void EmitOver(float from, float to);
    void Spawn(int count, float cycleTime);
    void Settle();
    float cycleLength() const;

    MainModule m_main;
    EmissionModule m_emission;
    ShapeModule m_shape;
    ColorOverLifetimeModule m_colorOverLifetime;
    SizeOverLifetimeModule m_sizeOverLifetime;
    RotationOverLifetimeModule m_rotationOverLifetime;
    std::uint32_t m_randomSeed = 0;
    bool m_autoSeed = true;

    State m_state = State::Stopped;
    State m_pausedFrom = State::Stopped;
    float m_time = 0.0f;
    float m_delayLeft = 0.0f;
    float m_emitCarry = 0.0f;
    bool m_cycleOver = false;
    std::vector<int> m_burstsFired;  // cycles of each burst fired in this cycle
    ParticleBuffer m_particles;
    Random m_random{0};
    std::uint64_t m_version = 0;
    bool m_listed = false;
};

}  // namespace Orrin
