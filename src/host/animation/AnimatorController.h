#pragma once
// A state machine of animation: parameters, and layers of states joined by transitions.
// Authored as data:
//
//     {"type": "Orrin.AnimatorController",
//      "parameters": [{"name": "jump", "type": "Trigger"}],
//      "layers": [{"states": [
//          {"name": "Idle", "motion": "clips/idle.json",
//           "transitions": [{"destinationState": "Jump",
//                            "conditions": [{"mode": "If", "parameter": "jump"}]}]},
//          {"name": "Jump", "motion": "clips/jump.json",
//           "transitions": [{"isExit": true, "hasExitTime": true, "duration": 0.1}]}]}]}
//
// Animators read it as it is when they start or are given it; change it before then.
#include "host/animation/AnimatorControllerParameter.h"
#include "host/animation/AnimatorState.h"
#include "host/animation/RuntimeAnimatorController.h"

#include <vector>

namespace Orrin {

class AnimatorController : public RuntimeAnimatorController {
    ORRIN_OBJECT(AnimatorController, RuntimeAnimatorController)
public:
    AnimatorController() = default;
    static void Describe(Fields<AnimatorController>& fields);

    const AnimatorController* stateMachine() const override { return this; }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

protected:
    Object* Clone() const override;
};

}  // namespace Orrin
