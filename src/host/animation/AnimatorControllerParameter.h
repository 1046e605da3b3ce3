#pragma once
// A parameter of an animator's state machine, which transitions test and scripts set.
#include <cstdint>
#include <string>

namespace Orrin {

class FieldType;
template <class T>
class Fields;
template <class M>
struct CustomFieldType;

/// Numbered as stored files number them. A trigger is a flag that the transition taking it
/// clears.
enum class AnimatorControllerParameterType : std::uint8_t {
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9
};

template <>
struct CustomFieldType<AnimatorControllerParameterType> {
    static const FieldType& Get();
};

struct AnimatorControllerParameter {
    static void Describe(Fields<AnimatorControllerParameter>& fields);

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const;
};

}  // namespace Orrin
