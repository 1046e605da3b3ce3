#pragma once
// The authored parts of a state machine's states: the condition a transition tests, the
// transition from one state to another, and the state itself with its clip.
#include "base/Handle.h"
#include "host/animation/AnimationClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orrin {

class FieldType;
template <class T>
class Fields;
template <class M>
struct CustomFieldType;

/// `If` and `IfNot` test a flag or trigger; the others compare a number with the threshold.
enum class AnimatorConditionMode : std::uint8_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7,
};

template <>
struct CustomFieldType<AnimatorConditionMode> {
    static const FieldType& Get();
};

struct AnimatorCondition {
    static void Describe(Fields<AnimatorCondition>& fields);

    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

/// Leaves a state for `destinationState` (or, with `isExit`, for the layer's default state)
/// once every condition holds and, with `hasExitTime`, once the state's normalised time passes
/// `exitTime` (below 1: in every cycle of a looping state). A transition with neither exit
/// time nor conditions never fires. The blend lasts `duration` seconds, or that fraction of
/// the state's length without `hasFixedDuration`; the destination starts at normalised time
/// `offset`.
struct AnimatorStateTransition {
    static void Describe(Fields<AnimatorStateTransition>& fields);

    std::string destinationState;
    bool isExit = false;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool hasFixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;
    /// For transitions from any state: whether one may restart the state already playing.
    bool canTransitionToSelf = false;
};

/// A state plays its clip at `speed`, times the float parameter `speedParameter` when one is
/// named. A state without a clip, or with an empty one, counts one second a cycle.
struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    std::string name;
    Shared<AnimationClip> motion;
    float speed = 1.0f;
    std::string speedParameter;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    static void Describe(Fields<AnimatorControllerLayer>& fields);

    std::string name = "Base Layer";
    /// The state entered first and on exit; the first state when empty.
    std::string defaultState;
    /// Layers above the first blend over those below by this weight.
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states;
    /// Tested before the current state's own transitions, from whatever state plays.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

}  // namespace Orrin
