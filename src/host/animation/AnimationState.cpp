/*
 * Holds the playback settings of one clip and refuses a time, speed or weight that is not finite
 * before storing it. The length is asked of the clip at each call, so it reads 0 once the clip is
 * gone. `Retire` ends the state's life in two steps, first for its handles and then for its
 * memory.
 */
#include "host/animation/AnimationState.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/animation/AnimationClip.h"
#include "host/object/Fields.h"
#include "host/object/World.h"

#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(AnimationState, "Orrin.AnimationState")

namespace {
float Finite(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        ThrowArgumentRange(name, "a finite number");
    }
    return value;
}
}  // namespace

AnimationState::AnimationState(std::string name, Shared<AnimationClip> clip)
    : m_clip(std::move(clip)) {
    setName(std::move(name));
}

void AnimationState::setEnabled(bool enabled) {
    if (enabled && !m_enabled) {
        m_fresh = true;
    }
    m_enabled = enabled;
}

void AnimationState::setWeight(float weight) {
    m_weight = Finite("weight", weight);
    // A weight set by hand ends a running fade, which would otherwise go on moving it.
    m_fadeSpeed = 0;
}

void AnimationState::setSpeed(float speed) {
    m_speed = Finite("speed", speed);
}

void AnimationState::setTime(float time) {
    m_time = Finite("time", time);
    m_fresh = true;
}

float AnimationState::length() const {
    AnimationClip* clip = m_clip.TryGet();
    return clip ? clip->length() : 0.0f;
}

float AnimationState::normalizedTime() const {
    float seconds = length();
    // 2.5 s into a 2 s clip gives 1.25.
    return seconds > 0 ? m_time / seconds : 0.0f;
}

void AnimationState::setNormalizedTime(float normalizedTime) {
    setTime(Finite("normalizedTime", normalizedTime) * length());
}

WrapMode AnimationState::effectiveWrapMode() const {
    if (m_wrapMode != WrapMode::Default) {
        return m_wrapMode;
    }
    AnimationClip* clip = m_clip.TryGet();
    return clip ? clip->wrapMode() : WrapMode::Default;
}

void AnimationState::Retire() {
    // Marked first, so that handles test false while the memory still waits for its burial.
    MarkDestroyed();
    // Freed when no hook runs, as handles and callers up the stack may still look at it.
    if (World* world = Services::Find<World>()) {
        world->Bury(this);
    } else {
        delete this;
    }
}

}  // namespace Orrin
