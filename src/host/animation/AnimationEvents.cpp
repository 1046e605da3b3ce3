/*
 * Turns a span of playback into calls on components. `Fire` walks the passes of the clip that the
 * span touches, picks the events inside it and hands a copy of each to `Send`, which offers it to
 * the receiver's components. Handlers may change the clip, the receiver or its components, so both
 * methods hold handles and test them again as they go.
 */
#include "host/animation/AnimationEvents.h"

#include "host/animation/AnimationClip.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orrin {

namespace {

// Open at the start and closed at the end, so an event on the boundary between two steps fires
// once, in the earlier step.
bool InSpan(double t, double from, double to, bool includeFrom) {
    return (t > from || (includeFrom && t == from)) && t <= to;
}

}  // namespace

void AnimationEvents::Fire(const AnimationClip& clip, SceneObject& receiver, double from, double to,
                           bool includeFrom, bool looping, bool firedByAnimator) {
    // Written as a negation so that a NaN bound also returns here.
    if (!(to > from || (includeFrom && to == from)) || clip.events().empty()) {
        return;
    }
    Ref<SceneObject> alive(&receiver);
    Ref<AnimationClip> clipRef(&clip);
    double length = clip.length();
    looping = looping && length > 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (looping) {
        // With length 2, a span from 1.9 to 2.6 covers passes 0 and 1; an event at 0.5 fires in
        // pass 1, at 2.5.
        first = static_cast<std::int64_t>(std::floor(from / length));
        last = static_cast<std::int64_t>(std::floor(to / length));
        first = std::max(first, last - MaxPasses + 1);
    }
    for (std::int64_t pass = first; pass <= last; ++pass) {
        double start = looping ? static_cast<double>(pass) * length : 0.0;
        // Index walk: a receiver may add events to the clip or destroy it.
        for (std::size_t i = 0; clipRef && i < clip.events().size(); ++i) {
            const AnimationEvent& listed = clip.events()[i];
            // In a looping clip, a time past the length would land inside the next pass.
            if (listed.time > length && length > 0) {
                continue;
            }
            if (!InSpan(start + listed.time, from, to, includeFrom)) {
                continue;
            }
            // Copied because a handler that adds events can reallocate the list and leave `listed`
            // dangling.
            AnimationEvent event = listed;
            event.m_clip = &clip;
            event.m_firedByAnimator = firedByAnimator;
            Send(receiver, event);
            if (!alive) {
                return;
            }
        }
    }
}

void AnimationEvents::Send(SceneObject& receiver, AnimationEvent& event) {
    std::vector<Ref<Component>> components(receiver.components().begin(),
                                           receiver.components().end());
    World& world = World::Current();
    bool handled = false;
    for (const auto& ref : components) {
        Component* c = ref.TryGet();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        world.Guard(c, [&] {
            // `handled` comes last so that an earlier taker doesn't keep the event from later
            // components.
            handled = c->OnAnimationEvent(event) ||
                      c->OnMessage(event.functionName, event.stringParameter) || handled;
        });
    }
    if (!handled) {
        Log::Warning(fmt::format("The animation event \"{}\" has no receiver on \"{}\"",
                                 event.functionName, receiver.name()));
    }
}

}  // namespace Orrin
