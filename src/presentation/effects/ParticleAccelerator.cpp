/*
 * Changes the timing of particle systems and animators by a factor and can undo the particle part.
 * `Awake` collects the targets, `OnEnable` applies the factor through `Accelerate`, and
 * `OnDisable` goes through `Restore`. The three saved lists run parallel to `m_ParticleSystems` by
 * index, and `m_saved` tells whether they hold originals, which is what keeps a divided value from
 * being saved as one.
 */
#include "presentation/effects/ParticleAccelerator.h"

#include "base/Error.h"
#include "host/animation/Animator.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystem.h"

#include <cmath>

namespace Dorva {

namespace {

// Works on its own copy, so the saved curve passed in stays as it was. Both ends of a range are
// divided: a delay of 1 to 2 at speed 2 becomes 0.5 to 1.
Orrin::MinMaxCurve Divided(Orrin::MinMaxCurve curve, float speed) {
    curve.constantMin /= speed;
    curve.constantMax /= speed;
    return curve;
}

}  // namespace

ORRIN_DEFINE_TYPE(ParticleAccelerator, "ParticleAccelerator")

void ParticleAccelerator::Describe(Orrin::Fields<ParticleAccelerator>& fields) {
    fields.Add("speed", &ParticleAccelerator::speed);
}

void ParticleAccelerator::Awake() {
    // Collected again while the systems hold divided values (a script may run this step): the
    // originals go back first, so that the next save reads them and not the divided ones.
    bool applied = m_saved;
    // Must run before the lists below are replaced, because it needs the old systems and their
    // values at matching indices. It also clears `m_saved`, hence the copy taken first.
    Restore();
    std::vector<Orrin::Animator*> animators;
    sceneObject().GetComponentsInChildren(animators, false);
    m_Animators.assign(animators.begin(), animators.end());
    std::vector<Orrin::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems, false);
    m_ParticleSystems.assign(systems.begin(), systems.end());
    m_StartDelayList.assign(systems.size(), {});
    m_StartLifetimeList.assign(systems.size(), {});
    m_RotationOverLifetimeList.assign(systems.size(), {});
    if (applied) {
        Accelerate();
    }
}

void ParticleAccelerator::OnEnable() {
    Accelerate();
}

void ParticleAccelerator::Save() {
    for (std::size_t i = 0; i < m_ParticleSystems.size() && i < m_StartDelayList.size(); ++i) {
        Orrin::ParticleSystem* system = m_ParticleSystems[i].TryGet();
        if (system == nullptr) {
            continue;
        }
        m_StartDelayList[i] = system->main().startDelay;
        m_StartLifetimeList[i] = system->main().startLifetime;
        const auto& rotation = system->rotationOverLifetime();
        if (rotation.enabled) {
            m_RotationOverLifetimeList[i] = {rotation.x.constant(), rotation.y.constant(),
                                             rotation.z.constant()};
        }
    }
    m_saved = true;
}

void ParticleAccelerator::Accelerate() {
    // NaN compares unequal to 0, so it needs its own test.
    if (speed == 0.0f || std::isnan(speed)) {
        Orrin::ThrowArgumentRange("speed", "must be a factor other than 0");
    }
    for (const auto& ref : m_Animators) {
        if (Orrin::Animator* animator = ref.TryGet()) {
            animator->setSpeed(speed);
        }
    }
    // Saves only when no originals are held. With a lifetime of 6, going from speed 2 to speed 3
    // gives 6 / 3 = 2; saving again in between would give 3 / 3 = 1.
    if (!m_saved) {
        Save();
    }
    for (std::size_t i = 0; i < m_ParticleSystems.size() && i < m_StartDelayList.size(); ++i) {
        Orrin::ParticleSystem* system = m_ParticleSystems[i].TryGet();
        if (system == nullptr) {
            continue;
        }
        system->main().startDelay = Divided(m_StartDelayList[i], speed);
        system->main().startLifetime = Divided(m_StartLifetimeList[i], speed);
        auto& rotation = system->rotationOverLifetime();
        if (rotation.enabled) {
            const Orrin::Vector3& saved = m_RotationOverLifetimeList[i];
            // An axis saved as 0 is left unwritten, here and in `Restore`, so both touch the same
            // axes.
            if (saved.x != 0.0f) {
                rotation.x = saved.x * speed;
            }
            if (saved.y != 0.0f) {
                rotation.y = saved.y * speed;
            }
            if (saved.z != 0.0f) {
                rotation.z = saved.z * speed;
            }
        }
    }
}

void ParticleAccelerator::OnDisable() {
    Restore();
}

void ParticleAccelerator::Restore() {
    if (!m_saved) {
        return;
    }
    for (std::size_t i = 0; i < m_ParticleSystems.size() && i < m_StartDelayList.size(); ++i) {
        Orrin::ParticleSystem* system = m_ParticleSystems[i].TryGet();
        if (system == nullptr) {
            continue;
        }
        system->main().startDelay = m_StartDelayList[i];
        system->main().startLifetime = m_StartLifetimeList[i];
        auto& rotation = system->rotationOverLifetime();
        if (rotation.enabled) {
            const Orrin::Vector3& saved = m_RotationOverLifetimeList[i];
            if (saved.x != 0.0f) {
                rotation.x = saved.x;
            }
            if (saved.y != 0.0f) {
                rotation.y = saved.y;
            }
            if (saved.z != 0.0f) {
                rotation.z = saved.z;
            }
        }
    }
    // Lets the next `Accelerate` read the systems afresh, picking up values changed while this was
    // disabled.
    m_saved = false;
}

}  // namespace Dorva
