#pragma once
// What a layer of an animator plays: the state and how far it is, and the clips with weights.
#include "base/Handle.h"
#include "host/animation/AnimationClip.h"

#include <string_view>

namespace Orrin {

struct AnimatorStateInfo {
    /// Hash of "Layer.State" and of "State" (`Animator::StringToHash`).
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    /// Cycles played: the whole part counts loops, the fraction is where in the cycle.
    float normalizedTime = 0.0f;
    /// Seconds of one cycle.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    /// True for the state's short name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 0.0f;
};

}  // namespace Orrin
