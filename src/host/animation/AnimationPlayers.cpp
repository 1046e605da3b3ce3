/*
 * Keeps the lists of players and steps them once a frame, animators before animations. `Tick`
 * walks copies of the lists, so `Add` and `Remove` may be called from inside a player's step. The
 * copies hold handles, and each player is tested again just before its turn.
 */
#include "host/animation/AnimationPlayers.h"

#include "base/Services.h"
#include "host/animation/Animation.h"
#include "host/animation/Animator.h"
#include "host/object/World.h"

#include <algorithm>

namespace Orrin {

AnimationPlayers& AnimationPlayers::Current() {
    return Services::Get<AnimationPlayers>();
}

namespace {
template <class T>
void Drop(std::vector<Ref<T>>& list, T& player) {
    // Removes the first match and does nothing when the player isn't listed.
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const Ref<T>& each) { return each.SameAs(&player); });
    if (found != list.end()) {
        list.erase(found);
    }
}
}  // namespace

void AnimationPlayers::Add(Animator& animator) {
    animators.emplace_back(&animator);
}

void AnimationPlayers::Remove(Animator& animator) {
    Drop(animators, animator);
}

void AnimationPlayers::Add(Animation& animation) {
    animations.emplace_back(&animation);
}

void AnimationPlayers::Remove(Animation& animation) {
    Drop(animations, animation);
}

void AnimationPlayers::Tick() {
    World& world = World::Current();
    const FrameTimes& times = world.times();
    m_animatorWalk.assign(animators.begin(), animators.end());
    for (const Ref<Animator>& each : m_animatorWalk) {
        Animator* animator = each.TryGet();
        // A player destroyed or switched off earlier in this walk is still in the copy, so it is
        // skipped here.
        if (animator == nullptr || !animator->isActiveAndEnabled()) {
            continue;
        }
        double delta = animator->updateMode() == AnimatorUpdateMode::UnscaledTime
                           ? times.unscaledDeltaTime
                           : times.deltaTime;
        world.Guard(animator, [&] { animator->Update(static_cast<float>(delta)); });
    }
    m_animatorWalk.clear();
    // Copied only after the animators have run, so an animation that one of them switched on is
    // stepped in this same frame. One added during the walk below waits for the next.
    m_animationWalk.assign(animations.begin(), animations.end());
    for (const Ref<Animation>& each : m_animationWalk) {
        Animation* animation = each.TryGet();
        if (animation == nullptr || !animation->isActiveAndEnabled()) {
            continue;
        }
        world.Guard(animation, [&] { animation->Step(static_cast<float>(times.deltaTime)); });
    }
    m_animationWalk.clear();
}

}  // namespace Orrin
