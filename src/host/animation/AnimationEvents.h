#pragma once
// Fires the events of a clip that playback passed, on the components of the animated object.
#include <cstdint>

namespace Orrin {

class AnimationClip;
class AnimationEvent;
class SceneObject;

class AnimationEvents {
public:
    /// The most passes of a looping clip whose events fire in one step; a faster clip fires
    /// those of its last passes only, so a huge speed cannot stall the frame.
    static constexpr std::int64_t MaxPasses = 64;

    /// Fires the events whose time falls in the span of play from `from` to `to`, in seconds of
    /// unwrapped clip time (a looping clip's second pass starts at its length). The span
    /// excludes `from` unless `includeFrom` (the first step of a play, so an event at 0 fires).
    /// Playing backwards fires nothing. Stops when `receiver` is destroyed by an event.
    /// `looping` says whether the player wraps the clip.
    static void Fire(const AnimationClip& clip, SceneObject& receiver, double from, double to,
                     bool includeFrom, bool looping, bool firedByAnimator);

    /// Offers the event to each enabled component of `receiver`, first as an animation event,
    /// then as a message with the string parameter. A warning names an event nobody took.
    static void Send(SceneObject& receiver, AnimationEvent& event);
};

}  // namespace Orrin
