/*
 * Caps particle counts by level and replays the effect under its object. `Awake` measures the play
 * length and gathers what `Play` needs; `Play` then restarts the animators, applies the caps,
 * triggers the delays and may start a timed switch-off. The collected references are not refreshed
 * later, whereas `SetParticleCaps` searches for the systems on each call.
 */
#include "presentation/effects/ParticleLod.h"

#include "host/animation/Animator.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "presentation/effects/Delay.h"
#include "presentation/effects/ParticleLength.h"
#include "presentation/effects/ParticleLoopPlay.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ParticleLod, "ParticleLod")

void ParticleLod::Describe(Orrin::Fields<ParticleLod>& fields) {
    fields.Add("maxParticles_high", &ParticleLod::maxParticles_high)
        .Add("maxParticles_middle", &ParticleLod::maxParticles_middle)
        .Add("maxParticles_low", &ParticleLod::maxParticles_low)
        .Add("lod", &ParticleLod::lod);
}

void ParticleLod::Awake() {
    loopPlay = Orrin::Ref<ParticleLoopPlay>(sceneObject().GetComponent<ParticleLoopPlay>());
    length = ParticleSystemLength(&sceneObject());
    std::vector<Delay*> found;
    // Delays are gathered from inactive children too, animators only from active ones.
    sceneObject().GetComponentsInChildren(found, true);
    delays.assign(found.begin(), found.end());
    std::vector<Orrin::Animator*> active;
    sceneObject().GetComponentsInChildren(active, false);
    animators.assign(active.begin(), active.end());
}

std::int32_t ParticleLod::CapFor(std::int32_t level) const {
    if (level == 3) {
        return maxParticles_low;
    }
    if (level == 2) {
        return maxParticles_middle;
    }
    return maxParticles_high;
}

void ParticleLod::SetParticleCaps(std::int32_t level) {
    if (level < 1) {
        return;
    }
    std::vector<Orrin::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems, true);
    for (Orrin::ParticleSystem* system : systems) {
        // Later assignments win: this component's cap is the fallback, one on the system's direct
        // parent replaces it, and one on the system's own object replaces both. Objects further up
        // are not looked at.
        int cap = CapFor(level);
        if (Orrin::Transform* parent = system->transform().parent()) {
            if (auto* above = parent->sceneObject().GetComponent<ParticleLod>()) {
                cap = above->CapFor(level);
            }
        }
        if (auto* own = system->sceneObject().GetComponent<ParticleLod>()) {
            cap = own->CapFor(level);
        }
        system->main().maxParticles = cap;
    }
}

void ParticleLod::Play() {
    for (const auto& ref : animators) {
        if (Orrin::Animator* animator = ref.TryGet()) {
            // Starts the state that layer 0 is in now again from time 0.
            animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
        }
    }
    SetParticleCaps(lod);
    for (const auto& ref : delays) {
        if (Delay* delay = ref.TryGet()) {
            delay->SetActive();
        }
    }
    // The length is -1 for a looping effect and 0 when nothing emits; neither has an end to wait
    // for.
    if (!loopPlay && length > 0.0f) {
        // A replay must cancel the earlier timer. With a length of 3, playing again after 2
        // seconds would otherwise switch the object off 1 second into the second run.
        StopRoutine(m_switchOff);
        m_switchOff = StartRoutine(SwitchOffLater());
    }
}

Orrin::Routine ParticleLod::SwitchOffLater() {
    co_await Orrin::Seconds(length);
    sceneObject().SetActive(false);
}

}  // namespace Dorva
