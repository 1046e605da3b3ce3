/*
 * Lists the authored fields of layers, states, transitions and conditions, which nest in that
 * order: a layer holds states, a state its transitions, a transition its conditions. Each Describe
 * names the fields of its own level only. The key strings are what authored data uses, so changing
 * one breaks data already written with it.
 */
#include "host/animation/AnimatorState.h"

#include "host/animation/NamedEnumField.h"
#include "host/object/Fields.h"

namespace Orrin {

const FieldType& CustomFieldType<AnimatorConditionMode>::Get() {
    // The numbering has a gap: 5 has no row, so reading it is reported as a failure.
    static const Detail::NamedEnumType<AnimatorConditionMode> s_type({
        {"If", AnimatorConditionMode::If},
        {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater},
        {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},
        {"NotEqual", AnimatorConditionMode::NotEqual},
    });
    return s_type;
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Add("mode", &AnimatorCondition::mode)
        .Add("parameter", &AnimatorCondition::parameter)
        .Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::Describe(Fields<AnimatorStateTransition>& fields) {
    // The destination is held as a state's name, not a pointer, so renaming a state means changing
    // the transitions that lead to it.
    fields.Add("destinationState", &AnimatorStateTransition::destinationState)
        .Add("isExit", &AnimatorStateTransition::isExit)
        .Add("conditions", &AnimatorStateTransition::conditions)
        .Add("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Add("exitTime", &AnimatorStateTransition::exitTime)
        .Add("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration)
        .Add("duration", &AnimatorStateTransition::duration)
        .Add("offset", &AnimatorStateTransition::offset)
        .Add("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name)
        .Add("motion", &AnimatorState::motion)
        .Add("speed", &AnimatorState::speed)
        .Add("speedParameter", &AnimatorState::speedParameter)
        .Add("tag", &AnimatorState::tag)
        .Add("transitions", &AnimatorState::transitions);
}

void AnimatorControllerLayer::Describe(Fields<AnimatorControllerLayer>& fields) {
    // The default state is also held by name. Transitions from any state have the same type as a
    // state's own, and so the same fields.
    fields.Add("name", &AnimatorControllerLayer::name)
        .Add("defaultState", &AnimatorControllerLayer::defaultState)
        .Add("defaultWeight", &AnimatorControllerLayer::defaultWeight)
        .Add("states", &AnimatorControllerLayer::states)
        .Add("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}

}  // namespace Orrin
