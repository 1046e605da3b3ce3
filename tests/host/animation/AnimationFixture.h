#pragma once
// A host with animation installed, a figure "Hero" with a child "Body", and short ways to make
// clips and state machines for it.
#include "base/math/AnimationCurve.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationEvent.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/object/Component.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace Orrin::Testing {

/// Notes every animation event its object hears: "function:string:int".
class EventLog : public Component {
    ORRIN_OBJECT(EventLog, Component)
public:
    std::vector<std::string> heard;
    bool OnAnimationEvent(const AnimationEvent& event) override;
};

class AnimationFixture : public HostFixture {
protected:
    AnimationFixture();

    /// A clip that moves Body's local y from 0 to `rise` over `length` seconds.
    static Shared<AnimationClip> Rise(std::string name, float length, float rise,
                                      WrapMode wrap = WrapMode::Loop);
    /// A state machine of one layer whose states play the clips given, the first by default.
    static Shared<AnimatorController> Machine(
        std::vector<AnimatorState> states,
        std::vector<AnimatorControllerParameter> parameters = {});
    static AnimationEvent Event(float time, std::string function, std::string text = {},
                                int number = 0);
    static AnimatorState State(std::string name, Shared<AnimationClip> clip);
    static AnimatorControllerParameter Parameter(std::string name,
                                                 AnimatorControllerParameterType type);

    Animator& AnimatorOn(Shared<RuntimeAnimatorController> controller);
    float BodyY() const { return body->transform().localPosition().y; }

    SceneObject* hero = nullptr;
    SceneObject* body = nullptr;
};

}  // namespace Orrin::Testing
