/*
 * Polls a list of particle systems gathered in `Start` and runs the chosen action when none of
 * them is still playing. `Update` keeps no record of having acted.
 */
#include "presentation/effects/ParticleAutoFinish.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/particles/ParticleSystem.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ParticleAutoFinish, "ParticleAutoFinish")

void ParticleAutoFinish::Describe(Orrin::Fields<ParticleAutoFinish>& fields) {
    fields.Add("autoAction", &ParticleAutoFinish::autoAction);
}

void ParticleAutoFinish::Start() {
    std::vector<Orrin::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems, false);
    particleSystems.assign(systems.begin(), systems.end());
}

void ParticleAutoFinish::Update() {
    // One running system is enough to wait another frame. A reference that no longer resolves
    // counts as stopped, and an empty list goes straight on to the action.
    for (const auto& ref : particleSystems) {
        Orrin::ParticleSystem* system = ref.TryGet();
        if (system && !system->isStopped()) {
            return;
        }
    }
    switch (autoAction) {
        case AutoAction::Destory:
            Orrin::Object::Destroy(&sceneObject());
            break;
        case AutoAction::Hide:
            sceneObject().SetActive(false);
            break;
        case AutoAction::Callback:
            if (onParticleFinish) {
                onParticleFinish();
            }
            break;
    }
}

}  // namespace Dorva
