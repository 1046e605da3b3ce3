/*
 * Multiplies particle settings by a scale. `Start` records the original numbers in four lists that
 * run parallel to `particles`, then applies `m_scale`; `ScaleParticleSystem` can be called again
 * later with another factor.
 */
#include "presentation/effects/ParticlesSize.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystem.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ParticlesSize, "ParticlesSize")

void ParticlesSize::Describe(Orrin::Fields<ParticlesSize>& fields) {
    fields.Add("m_scale", &ParticlesSize::m_scale);
}

void ParticlesSize::Start() {
    std::vector<Orrin::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems, true);
    particles.assign(systems.begin(), systems.end());
    particlesLength = static_cast<std::int32_t>(systems.size());
    if (systems.empty()) {
        return;
    }
    // Emptied first so that a second run does not append and break the match between list index
    // and system.
    OldStartSize.clear();
    OldStartSpeed.clear();
    OldStartRotation.clear();
    OldgravityModifier.clear();
    for (Orrin::ParticleSystem* system : systems) {
        OldStartSize.push_back(system->main().startSize.constant());
        OldStartSpeed.push_back(system->main().startSpeed.constant());
        OldStartRotation.push_back(system->main().startRotation.constant());
        OldgravityModifier.push_back(system->main().gravityModifier.constant());
    }
    ScaleParticleSystem(m_scale);
}

void ParticlesSize::ScaleParticleSystem(float scale) {
    for (std::size_t i = 0; i < particles.size() && i < OldStartSize.size(); ++i) {
        Orrin::ParticleSystem* system = particles[i].TryGet();
        if (system == nullptr) {
            continue;
        }
        // Works from the recorded number, not the current one, so calls do not compound: a size of
        // 0.5 scaled by 2 gives 1, and a later scale of 3 gives 1.5.
        system->main().startSize = OldStartSize[i] * scale;
        system->main().startSpeed = OldStartSpeed[i] * scale;
        system->main().startRotation = OldStartRotation[i] * scale;
        system->main().gravityModifier = OldgravityModifier[i] * scale;
    }
}

}  // namespace Dorva
