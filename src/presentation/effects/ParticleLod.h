#pragma once
// Per-quality particle caps for the systems under its object, with a replay that restarts its
// animators and delayed children and, unless the object replays by itself, switches it off
// after its play length.
#include "base/Handle.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"

#include <cstdint>
#include <vector>

namespace Orrin {
class Animator;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class Delay;
class ParticleLoopPlay;

class ParticleLod final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ParticleLod, Orrin::ScriptComponent)

public:
    static void Describe(Orrin::Fields<ParticleLod>& fields);

    void Play();
    /// Caps every system under the object for `level`; the nearest `ParticleLod` above a
    /// system sets its cap. Nothing for a level below 1.
    void SetParticleCaps(std::int32_t level);
    /// This component's cap for a level: low for 3, middle for 2, high otherwise.
    std::int32_t CapFor(std::int32_t level) const;

    std::int32_t maxParticles_high = 100;
    std::int32_t maxParticles_middle = 10;
    std::int32_t maxParticles_low = 5;
    std::int32_t lod = 1;
    float length = 0.0f;
    Orrin::Ref<ParticleLoopPlay> loopPlay;
    std::vector<Orrin::Ref<Orrin::Animator>> animators;
    std::vector<Orrin::Ref<Delay>> delays;

protected:
    void Awake() override;

private:
    Orrin::Routine SwitchOffLater();
    Orrin::RoutineHandle m_switchOff;
};

}  // namespace Dorva
