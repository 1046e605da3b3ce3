/*
 * Turns a clip's property name into a write on a live object. The constructor parses the name into
 * a kind, a field name and a channel, refusing what a known class cannot animate. `Resolve` then
 * finds the object below a root, and `Write` merges the channels given by the mask into its
 * current value. `Write` does nothing until `Resolve` has succeeded, and stops writing once the
 * target is gone. For plain fields the target handle also guards the raw address kept beside it.
 */
#include "host/animation/AnimatedProperty.h"

#include "base/Error.h"
#include "base/math/Quaternion.h"
#include "host/object/Component.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

namespace Orrin {

namespace {

bool Names(const TypeInfo& type, std::string_view name) {
    return type.name() == name || type.shortName() == name;
}

// The two built-in types are tested before the registry, so a registered type with the same short
// name cannot take their place.
const TypeInfo* FindType(std::string_view name) {
    if (Names(Transform::StaticType(), name)) {
        return &Transform::StaticType();
    }
    if (Names(SceneObject::StaticType(), name)) {
        return &SceneObject::StaticType();
    }
    return Types::Find(name);
}

/// "x" -> 0 ... "w" -> 3, and "r" ... "a" the same; -1 for anything else.
int ChannelOf(std::string_view suffix) {
    static constexpr std::array<std::string_view, 8> s_names = {"x", "y", "z", "w",
                                                                "r", "g", "b", "a"};
    for (std::size_t i = 0; i < s_names.size(); ++i) {
        if (suffix == s_names[i]) {
            // The two name sets lie one after the other, so the remainder folds them together: "g"
            // at index 5 gives channel 1, the same as "y".
            return static_cast<int>(i % 4);
        }
    }
    return -1;
}

/// How many channels a field of that type has; 0 when it cannot be animated.
int ChannelsOf(const FieldType& type) {
    // Types are told apart by address, which relies on `FieldTypeOf` giving the same object for a
    // type each time.
    if (&type == &FieldTypeOf<float>() || &type == &FieldTypeOf<double>() ||
        &type == &FieldTypeOf<std::int32_t>() || &type == &FieldTypeOf<bool>()) {
        return 1;
    }
    if (&type == &FieldTypeOf<Vector2>()) {
        return 2;
    }
    if (&type == &FieldTypeOf<Vector3>()) {
        return 3;
    }
    if (&type == &FieldTypeOf<Vector4>() || &type == &FieldTypeOf<Color>()) {
        return 4;
    }
    return 0;
}

[[noreturn]] void Refuse(std::string_view typeName, std::string_view property) {
    ThrowArgument(
        "propertyName",
        fmt::format("\"{}\" is not a property that a clip can animate on {}", property, typeName));
}

// One animatable property of a transform; `channels` bounds the suffix, so "localScale.w" is
// refused while "localRotation.w" is accepted.
struct TransformProperty {
    std::string_view name;
    AnimatedProperty::Kind kind;
    int channels;
};

constexpr std::array<TransformProperty, 4> s_transformProperties = {{
    {"localPosition", AnimatedProperty::Kind::LocalPosition, 3},
    {"localEulerAngles", AnimatedProperty::Kind::LocalEulerAngles, 3},
    {"localScale", AnimatedProperty::Kind::LocalScale, 3},
    {"localRotation", AnimatedProperty::Kind::LocalRotation, 4},
}};

}  // namespace

// `m_type` is null here when the class is not registered yet. The class checks below are then
// skipped, the kind stays `Field`, and `Resolve` looks the class up again.
AnimatedProperty::AnimatedProperty(std::string path, std::string_view typeName,
                                   std::string_view property)
    : m_path(std::move(path)), m_typeName(typeName), m_type(FindType(typeName)) {
    std::string_view base = property;
    int channel = -1;
    // The last dot splits off the channel: "localPosition.y" becomes "localPosition" and 1. A
    // suffix that names no channel is refused, so a dotted path to a nested field is not accepted.
    if (auto dot = property.rfind('.'); dot != std::string_view::npos) {
        base = property.substr(0, dot);
        channel = ChannelOf(property.substr(dot + 1));
        if (channel < 0) {
            Refuse(typeName, property);
        }
    }
    // The member needs a usable index, so a missing suffix becomes 0. The local `channel` keeps
    // -1, because the checks below must tell "speed" from "speed.x".
    m_channel = channel < 0 ? 0 : channel;
    if (m_type && m_type->IsA(Transform::StaticType())) {
        // Transform properties need a suffix: a bare "localPosition" leaves `channel` at -1,
        // matches no row and is refused.
        for (const auto& each : s_transformProperties) {
            if (each.name == base && channel >= 0 && channel < each.channels) {
                m_kind = each.kind;
                return;
            }
        }
        Refuse(typeName, property);
    }
    if (m_type && m_type->IsA(SceneObject::StaticType())) {
        if (property != "activeSelf") {
            Refuse(typeName, property);
        }
        m_kind = Kind::Active;
        return;
    }
    // Other properties of a behaviour go on to the field lookup below.
    if (m_type && m_type->IsA(Behaviour::StaticType()) && property == "enabled") {
        m_kind = Kind::Enabled;
        return;
    }
    m_kind = Kind::Field;
    m_field = std::string(base);
    if (m_type) {
        if (!m_type->isComponent()) {
            Refuse(typeName, property);
        }
        const FieldInfo* field = m_type->FindField(m_field);
        int channels = field ? ChannelsOf(field->type()) : 0;
        // A single-channel field must come without a suffix and a vector with one. So "speed.x" on
        // a float, a bare `Vector3` and "offset.w" on a `Vector3` are all refused.
        if (channels == 0 || (channels == 1) != (channel < 0) || m_channel >= channels) {
            Refuse(typeName, property);
        }
    }
}

bool AnimatedProperty::SameTarget(const AnimatedProperty& other) const {
    // The channel is left out on purpose of the test, so "localPosition.x" and "localPosition.y"
    // on one path match and their values can go into a single `Write`.
    return m_kind == other.m_kind && m_path == other.m_path && m_typeName == other.m_typeName &&
           m_field == other.m_field;
}

bool AnimatedProperty::Resolve(SceneObject& root) {
    // Cleared first, so that a failed search leaves the property unbound instead of holding the
    // previous target.
    m_target = nullptr;
    m_address = nullptr;
    Transform* transform = m_path.empty() ? &root.transform() : root.transform().Find(m_path);
    if (transform == nullptr) {
        return false;
    }
    // A class unknown at construction gets another lookup on each call until it is found; after
    // that `m_type` keeps it.
    if (m_type == nullptr && (m_type = FindType(m_typeName)) == nullptr) {
        return false;
    }
    SceneObject& object = transform->sceneObject();
    switch (m_kind) {
        case Kind::LocalPosition:
        case Kind::LocalEulerAngles:
        case Kind::LocalScale:
        case Kind::LocalRotation:
            m_target = transform;
            break;
        case Kind::Active:
            m_target = &object;
            break;
        case Kind::Enabled:
            // The cast of a null component is null too, so a missing behaviour just leaves the
            // property unbound.
            m_target = dynamic_cast<Behaviour*>(object.GetComponent(*m_type));
            break;
        case Kind::Field:
            if (Component* component = object.GetComponent(*m_type)) {
                ResolveField(*component);
            }
            break;
    }
    return bound();
}

void AnimatedProperty::ResolveField(Object& component) {
    // The lookup and channel check are made on the component found, since the constructor could
    // not make them for a class it did not know.
    const FieldInfo* field = component.type().FindField(m_field);
    if (field == nullptr) {
        return;
    }
    int channels = ChannelsOf(field->type());
    if (channels == 0 || m_channel >= channels) {
        return;
    }
    m_address = field->AddressIn(component);
    m_fieldType = &field->type();
    // The target is set only once there is an address, so a bound field property has somewhere to
    // write. The address points into the component and is valid only while that component lives.
    if (m_address) {
        m_target = &component;
    }
}

namespace {

// Bit `i` of the mask picks channel `i`: mask 5 with values 9, 8, 7 turns (1, 2, 3) into (9, 2,
// 7). Bits at or above `channels` are ignored.
template <class V>
V Merge(V value, const float values[4], std::uint8_t mask, int channels) {
    for (int i = 0; i < channels; ++i) {
        if (mask & (1u << i)) {
            value[i] = values[i];
        }
    }
    return value;
}

// Single-number types take `values[0]` without looking at the mask, which `Write` has already
// found to be non-zero.
void WriteField(void* address, const FieldType* type, const float values[4], std::uint8_t mask) {
    if (type == &FieldTypeOf<float>()) {
        *static_cast<float*>(address) = values[0];
    } else if (type == &FieldTypeOf<double>()) {
        *static_cast<double*>(address) = values[0];
    } else if (type == &FieldTypeOf<std::int32_t>()) {
        // Whole steps only; a value outside the range keeps the field as it is.
        double rounded = std::round(static_cast<double>(values[0]));
        // NaN fails both comparisons, so it leaves the field alone too. Testing before the cast
        // matters because an out-of-range cast is undefined.
        if (rounded >= -2147483648.0 && rounded <= 2147483647.0) {
            *static_cast<std::int32_t*>(address) = static_cast<std::int32_t>(rounded);
        }
    } else if (type == &FieldTypeOf<bool>()) {
        *static_cast<bool*>(address) = values[0] > 0.5f;
    } else if (type == &FieldTypeOf<Vector2>()) {
        auto* v = static_cast<Vector2*>(address);
        *v = Merge(*v, values, mask, 2);
    } else if (type == &FieldTypeOf<Vector3>()) {
        auto* v = static_cast<Vector3*>(address);
        *v = Merge(*v, values, mask, 3);
    } else if (type == &FieldTypeOf<Vector4>()) {
        auto* v = static_cast<Vector4*>(address);
        *v = Merge(*v, values, mask, 4);
    } else if (type == &FieldTypeOf<Color>()) {
        auto* c = static_cast<Color*>(address);
        // Pointers in channel order let the mask loop reach the named members by index.
        float* channels[4] = {&c->r, &c->g, &c->b, &c->a};
        for (int i = 0; i < 4; ++i) {
            if (mask & (1u << i)) {
                *channels[i] = values[i];
            }
        }
    }
}

}  // namespace

void AnimatedProperty::Write(const float values[4], std::uint8_t mask) const {
    // The handle is asked before anything else, because `m_address` would dangle once the
    // component is destroyed. The casts below rely on `Resolve` having chosen a target that fits
    // `m_kind`.
    Object* target = m_target.TryGet();
    if (target == nullptr || mask == 0) {
        return;
    }
    switch (m_kind) {
        case Kind::LocalPosition: {
            auto& transform = static_cast<Transform&>(*target);
            transform.setLocalPosition(Merge(transform.localPosition(), values, mask, 3));
            break;
        }
        case Kind::LocalScale: {
            auto& transform = static_cast<Transform&>(*target);
            transform.setLocalScale(Merge(transform.localScale(), values, mask, 3));
            break;
        }
        case Kind::LocalEulerAngles: {
            auto& transform = static_cast<Transform&>(*target);
            // Read back only the axes no curve gives: angles read from a rotation may come back
            // as another triple that means the same turn.
            Vector3 angles = mask == 7 ? Vector3() : transform.localRotation().eulerAngles();
            transform.setLocalRotation(Quaternion::Euler(Merge(angles, values, mask, 3)));
            break;
        }
        case Kind::LocalRotation: {
            auto& transform = static_cast<Transform&>(*target);
            Quaternion q = transform.localRotation();
            float* parts[4] = {&q.x, &q.y, &q.z, &q.w};
            for (int i = 0; i < 4; ++i) {
                if (mask & (1u << i)) {
                    *parts[i] = values[i];
                }
            }
            // Components set one by one seldom form a unit quaternion, so the result is scaled
            // back: (0, 0, 1, 1) becomes about (0, 0, 0.707, 0.707). A length near zero or not
            // finite has no usable direction, and the old rotation stays.
            float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
            if (std::isfinite(length) && length > 1e-6f) {
                transform.setLocalRotation(
                    {q.x / length, q.y / length, q.z / length, q.w / length});
            }
            break;
        }
        case Kind::Active: {
            auto& object = static_cast<SceneObject&>(*target);
            bool active = values[0] > 0.5f;
            // The setter is called only on a change, so a curve that holds its value does not
            // switch the object again at each write.
            if (object.activeSelf() != active) {
                object.SetActive(active);
            }
            break;
        }
        case Kind::Enabled: {
            auto& behaviour = static_cast<Behaviour&>(*target);
            bool enabled = values[0] > 0.5f;
            if (behaviour.enabled() != enabled) {
                behaviour.setEnabled(enabled);
            }
            break;
        }
        case Kind::Field:
            WriteField(m_address, m_fieldType, values, mask);
            break;
    }
}

}  // namespace Orrin
