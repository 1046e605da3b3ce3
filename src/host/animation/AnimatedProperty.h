#pragma once
// Where a curve's value goes: a clip's (path, type, property) parsed once, then found on a
// given animated object and written there. Used by the players; see AnimationClipCurve.h for
// the properties that can be animated.
#include "base/Handle.h"
#include "host/object/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orrin {

class FieldType;
class SceneObject;
class TypeInfo;

class AnimatedProperty {
public:
    enum class Kind : std::uint8_t {
        LocalPosition,
        LocalEulerAngles,
        LocalScale,
        LocalRotation,
        Active,
        Enabled,
        Field,
    };

    /// Parses a property of a class; throws `Argument` for one the class cannot animate. A
    /// class that is not known (not registered) is kept by name and found later, when it may be.
    AnimatedProperty(std::string path, std::string_view typeName, std::string_view property);

    /// The group a property writes to: every channel of one vector shares it.
    bool SameTarget(const AnimatedProperty& other) const;
    /// The channel within the group: 0 to 3, or 0 for a plain number.
    int channel() const { return m_channel; }

    /// Finds the target below `root`; false when it is not there now.
    bool Resolve(SceneObject& root);
    /// Forgets the target found, so the next write looks again.
    void Unbind() { m_target = nullptr; }
    bool bound() const { return bool(m_target); }

    /// Writes the channels whose bit is set in `mask` from `values`, keeping the others.
    void Write(const float values[4], std::uint8_t mask) const;

private:
    void ResolveField(Object& component);

    std::string m_path;
    std::string m_typeName;
    std::string m_field;
    const TypeInfo* m_type = nullptr;
    Kind m_kind = Kind::Field;
    int m_channel = 0;
    Ref<Object> m_target;
    void* m_address = nullptr;
    const FieldType* m_fieldType = nullptr;
};

}  // namespace Orrin
