#pragma once
// The run-time class of a host object: its name, its base, how to make one, the authored
// fields it lists, and which per-frame hooks it really has.
//
// Every object class declares itself with ORRIN_OBJECT in its body and defines `StaticType`
// with `ORRIN_DEFINE_TYPE` in its source. Types become findable by name only through explicit
// `Types::Register<T>()` calls at host start, never through static initialisers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orrin {

class Object;
class Component;
class FieldInfo;
using FieldList = std::vector<std::unique_ptr<FieldInfo>>;

/// The per-frame hooks a component class may have. A class that never overrides one costs
/// nothing for it: the first call of the base version clears the bit for that class.
enum class Hook : std::uint8_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class TypeInfo {
public:
    using Factory = Object* (*)();
    using Describer = void (*)(FieldList& fields);

    TypeInfo(std::string name, const TypeInfo* base, Factory factory, bool isComponent,
             Describer describe);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The qualified name that templates and scripts use: "Orrin.Camera", "Dorva.UIViewRoot".
    const std::string& name() const { return m_name; }
    /// The part after the last dot.
    std::string_view shortName() const;
    const TypeInfo* base() const { return m_base; }
    bool IsA(const TypeInfo& other) const;
    bool isComponent() const { return m_isComponent; }
    /// Null for abstract classes and classes without a default constructor.
    Factory factory() const { return m_factory; }

    /// Interfaces a class implements, for component queries that ask by interface.
    void AddInterface(const TypeInfo& interfaceType) { m_interfaces.push_back(&interfaceType); }
    bool Implements(const TypeInfo& interfaceType) const;

    /// The order among update hooks of different classes; lower runs first.
    int updateOrder() const { return m_updateOrder; }
    void setUpdateOrder(int order) { m_updateOrder = order; }

    bool MayHave(Hook hook) const { return (m_hooks >> static_cast<int>(hook)) & 1u; }
    /// Learned from the first call of the base hook: no object of this class has it.
    void ClearHook(Hook hook) const { m_hooks &= ~(1u << static_cast<int>(hook)); }

    /// The authored fields this class declares itself (not its bases'), in declaration order.
    const FieldList& ownFields() const;
    /// The field of that name in this class or a base, or null.
    const FieldInfo* FindField(std::string_view name) const;

private:
    std::string m_name;
    const TypeInfo* m_base;
    Factory m_factory;
    bool m_isComponent;
    Describer m_describe;
    int m_updateOrder = 0;
    mutable std::uint32_t m_hooks = ~0u;
    mutable bool m_described = false;
    std::vector<const TypeInfo*> m_interfaces;
    mutable FieldList m_fields;
};

/// The registry of types by name, kept by the running host.
class Types {
public:
    /// Makes T findable by its name and describes its fields (T::Describe, when it has one).
    /// Registering twice is harmless.
    template <class T>
    static const TypeInfo& Register() {
        Add(T::StaticType());
        return T::StaticType();
    }
    static void Add(const TypeInfo& type);
    /// The type of that qualified name, or of that short name when it is unique; null if none.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

namespace Detail {
template <class T>
Object* Make() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return new T();
    } else {
        return nullptr;
    }
}
template <class T>
constexpr TypeInfo::Factory FactoryOf() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return &Make<T>;
    } else {
        return nullptr;
    }
}
/// Calls `T::Describe` when T declares one of its own; defined in Fields.h.
template <class T>
void DescribeOf(FieldList& fields);
}  // namespace Detail

}  // namespace Orrin

/// Declares the run-time class of an object class. `Self` is the class, `BaseClass` its base.
#define ORRIN_OBJECT(Self, BaseClass)                \
public:                                              \
    using Base = BaseClass;                          \
    static const ::Orrin::TypeInfo& StaticType();    \
    const ::Orrin::TypeInfo& type() const override { \
        return StaticType();                         \
    }                                                \
                                                     \
private:

/// Defines `StaticType` of an object class under its qualified name.
/// Include "host/object/Fields.h" (and the class's own header) before using it.
#define ORRIN_DEFINE_TYPE(Self, Name)                                                         \
    const ::Orrin::TypeInfo& Self::StaticType() {                                             \
        static const ::Orrin::TypeInfo s_type(                                                \
            Name, &Self::Base::StaticType(), ::Orrin::Detail::FactoryOf<Self>(),              \
            std::is_base_of_v<::Orrin::Component, Self>, &::Orrin::Detail::DescribeOf<Self>); \
        return s_type;                                                                        \
    }
