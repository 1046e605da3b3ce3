/*
 * Computes a play time from the settings of the particle systems, without running them.
 * `ParticleSystemLength` takes the longest span found, using `BurstEnd` for the last burst and
 * `DelayAbove` for the wait before a system is switched on.
 */
#include "presentation/effects/ParticleLength.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "presentation/effects/Delay.h"

#include <algorithm>
#include <vector>

namespace Dorva {

namespace {

// The parent's `Delay` wins; the grandparent is asked only when the parent has none, and the two
// are not added up.
float DelayAbove(const Orrin::ParticleSystem& system) {
    Orrin::Transform* parent = system.transform().parent();
    if (parent == nullptr) {
        return 0.0f;
    }
    const Delay* delay = parent->sceneObject().GetComponent<Delay>();
    if (delay == nullptr && parent->parent() != nullptr) {
        delay = parent->parent()->sceneObject().GetComponent<Delay>();
    }
    return delay ? delay->delayTime : 0.0f;
}

float BurstEnd(const Orrin::EmissionModule& emission) {
    float end = 0.0f;
    for (const Orrin::ParticleBurst& burst : emission.bursts) {
        // The first cycle fires at `time` itself, so the count less one intervals follow: time
        // 0.5, interval 0.2 and 4 cycles end at 1.1.
        float last =
            burst.cycleCount < 1
                ? burst.time
                : burst.time + burst.repeatInterval * static_cast<float>(burst.cycleCount - 1);
        end = std::max(end, last);
    }
    return end;
}

}  // namespace

float ParticleSystemLength(Orrin::SceneObject* go) {
    if (go == nullptr) {
        return 0.0f;
    }
    std::vector<Orrin::ParticleSystem*> systems;
    go->GetComponentsInChildren(systems, true);
    float result = 0.0f;
    for (Orrin::ParticleSystem* system : systems) {
        const Orrin::EmissionModule& emission = system->emission();
        if (!emission.enabled) {
            continue;
        }
        const Orrin::MainModule& main = system->main();
        // Tested after the emission check, so a looping system that does not emit leaves the
        // result alone.
        if (main.loop) {
            return -1.0f;
        }
        float base = main.startDelay.constant() + main.startLifetime.constant();
        if (emission.rateOverTime.constant() > 0.0f) {
            base += main.duration;
        }
        // With delay 0.5, lifetime 2, duration 3, a rate above 0 and no bursts this is 5.5; at
        // simulation speed 2 it becomes 2.75. The `Delay` is added after the division, unscaled.
        float span = BurstEnd(emission) + base;
        if (main.simulationSpeed > 0.0f) {
            span /= main.simulationSpeed;
        }
        result = std::max(result, DelayAbove(*system) + span);
    }
    return result;
}

}  // namespace Dorva
