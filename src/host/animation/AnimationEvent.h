#pragma once
// A call that a clip makes when its playback reaches a time: the function named is offered to
// every component of the animated object, with the parameters given here.
#include "base/Handle.h"
#include "host/object/Object.h"

#include <cstdint>
#include <string>

namespace Orrin {

class AnimationClip;
template <class T>
class Fields;

class AnimationEvent {
public:
    static void Describe(Fields<AnimationEvent>& fields);

    /// Seconds from the start of the clip.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    std::int32_t intParameter = 0;
    Ref<Object> objectReferenceParameter;

    /// Set while the event is delivered: the clip that raised it and where its player stood.
    const AnimationClip* clip() const { return m_clip; }
    bool isFiredByAnimator() const { return m_firedByAnimator; }
    bool isFiredByLegacy() const { return !m_firedByAnimator; }

private:
    friend class AnimationEvents;
    const AnimationClip* m_clip = nullptr;
    bool m_firedByAnimator = false;
};

}  // namespace Orrin
