#pragma once
// How one clip plays in a legacy animation component: on or off, time, speed, weight and wrap.
// Owned by its animation; handles test false once the clip is removed or the component dies.
#include "base/Handle.h"
#include "base/math/WrapMode.h"
#include "host/animation/AnimationClip.h"
#include "host/object/Object.h"

#include <string>

namespace Orrin {

class AnimationState : public Object {
    ORRIN_OBJECT(AnimationState, Object)
public:
    AnimationState(std::string name, Shared<AnimationClip> clip);

    AnimationClip* clip() const { return m_clip.TryGet(); }
    /// A state that is on plays and moves its properties.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    float weight() const { return m_weight; }
    /// Throws `ArgumentRange` for a value that is not finite; so do the setters below.
    void setWeight(float weight);
    float speed() const { return m_speed; }
    void setSpeed(float speed);
    /// Seconds played; past the length while a looping clip goes round.
    float time() const { return m_time; }
    void setTime(float time);
    float normalizedTime() const;
    void setNormalizedTime(float normalizedTime);
    /// Seconds of the clip.
    float length() const;
    /// `Default` takes the clip's own.
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    WrapMode effectiveWrapMode() const;

private:
    friend class Animation;
    void Retire();

    Shared<AnimationClip> m_clip;
    bool m_enabled = false;
    bool m_fresh = true;
    float m_weight = 1.0f;
    float m_speed = 1.0f;
    float m_time = 0.0f;
    WrapMode m_wrapMode = WrapMode::Default;
    int m_layer = 0;
    float m_targetWeight = 1.0f;
    float m_fadeSpeed = 0.0f;  // weight per second towards the target; 0 when not fading
    bool m_stopAtZero = false;
};

}  // namespace Orrin
