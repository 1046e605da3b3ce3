#pragma once
// The running host's animators and animations that are switched on, advanced once a frame.
#include "base/Handle.h"

#include <vector>

namespace Orrin {

class Animation;
class Animator;

struct AnimationPlayers {
    static AnimationPlayers& Current();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation);
    void Remove(Animation& animation);
    /// Advances each by the frame's time, in the order they were switched on.
    void Tick();

    bool installed = false;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;

private:
    // Reused each frame: players switch each other on and off while they run.
    std::vector<Ref<Animator>> m_animatorWalk;
    std::vector<Ref<Animation>> m_animationWalk;
};

}  // namespace Orrin
