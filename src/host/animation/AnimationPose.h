#pragma once
// The values that the clips playing on one animated object give its properties this frame,
// blended by weight, and written out once. Each player keeps one; the targets a clip names are
// found below the object at the first write and kept until `Rebind`.
#include "base/Handle.h"
#include "host/animation/AnimatedProperty.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Orrin {

class AnimationClip;
class SceneObject;

class AnimationPose {
public:
    /// Starts a frame: no property has a value yet.
    void Begin();
    /// Adds the values of `clip` at `time` seconds: a property that has no value yet takes the
    /// clip's, one that has moves towards it by `weight` (0 to 1).
    void Blend(const AnimationClip& clip, float time, float weight);
    /// Writes every property that got a value to `root` and its children.
    void Apply(SceneObject& root);
    /// Finds the targets again at the next write (children renamed, added or replaced).
    void Rebind();

private:
    struct Target {
        AnimatedProperty property;
        float values[4] = {0, 0, 0, 0};
        std::uint8_t written = 0;
        bool tried = false;
    };
    struct ClipChannels {
        Ref<AnimationClip> clip;
        std::uint32_t version = 0;
        std::vector<std::pair<int, int>> channels;  // per curve: target, channel (-1: skipped)
    };
    const ClipChannels& ChannelsOf(const AnimationClip& clip);

    std::vector<Target> m_targets;
    std::vector<ClipChannels> m_clips;
};

}  // namespace Orrin
