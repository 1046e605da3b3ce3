/*
 * Collects the clips a controller plays by passing each state's motion through ClipFor, and on
 * destruction marks the object first, burying it at once only when nobody counts a hold on it.
 */
#include "host/animation/RuntimeAnimatorController.h"

#include "host/animation/AnimatorController.h"
#include "host/object/Fields.h"
#include "host/object/World.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(RuntimeAnimatorController, "Orrin.RuntimeAnimatorController")

std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> clips;
    const AnimatorController* machine = stateMachine();
    if (machine == nullptr) {
        return clips;
    }
    for (const AnimatorControllerLayer& layer : machine->layers) {
        for (const AnimatorState& state : layer.states) {
            // A null from ClipFor, as the base version gives for an empty motion, leaves the state
            // out of the list.
            if (AnimationClip* clip = ClipFor(state.motion.TryGet())) {
                clips.push_back(clip);
            }
        }
    }
    return clips;
}

void RuntimeAnimatorController::DestroyNow() {
    MarkDestroyed();
    // Counted holders still point at the memory; the last of them frees it.
    if (strongCount() == 0) {
        World::Current().Bury(this);
    }
}

}  // namespace Orrin
