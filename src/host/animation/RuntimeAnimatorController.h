#pragma once
// What an animator plays: a state machine, seen through any clip overrides laid over it.
// An asset shared by the animators that use it; destroying it makes every holder test false.
#include "host/object/Object.h"

#include <vector>

namespace Orrin {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public Object {
    ORRIN_OBJECT(RuntimeAnimatorController, Object)
public:
    /// The state machine underneath, or null when there is none (yet).
    virtual const AnimatorController* stateMachine() const = 0;
    /// The clip that plays where the state machine names `original`.
    virtual AnimationClip* ClipFor(AnimationClip* original) const { return original; }

    /// The clip of every state, layer by layer in state order, as played (overrides applied).
    /// A clip used by two states is listed twice.
    std::vector<AnimationClip*> animationClips() const;

protected:
    RuntimeAnimatorController() = default;
    void DestroyNow() override;
};

}  // namespace Orrin
