/*
 * Ties the parameter types to their authored names, lists a parameter's fields, and hashes its
 * name with the same function that Animator's name-based getters and setters use.
 */
#include "host/animation/AnimatorControllerParameter.h"

#include "host/animation/Animator.h"
#include "host/animation/NamedEnumField.h"
#include "host/object/Fields.h"

namespace Orrin {

const FieldType& CustomFieldType<AnimatorControllerParameterType>::Get() {
    // Built on the first call and shared by reference from then on; a new type needs a row here to
    // be readable.
    static const Detail::NamedEnumType<AnimatorControllerParameterType> s_type({
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger},
    });
    return s_type;
}

void AnimatorControllerParameter::Describe(Fields<AnimatorControllerParameter>& fields) {
    fields.Add("name", &AnimatorControllerParameter::name)
        .Add("type", &AnimatorControllerParameter::type)
        .Add("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Add("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Add("defaultBool", &AnimatorControllerParameter::defaultBool);
}

// Computed from the current name on each call, so a renamed parameter gets a new hash.
int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

}  // namespace Orrin
