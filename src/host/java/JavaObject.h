#pragma once
// Proxies of Java objects and classes.
//
// A proxy holds one global reference and releases it when it is destroyed (on any thread).
// Calls take `Value` arguments, each passed with the Java type of its kind: a text as
// `String`, Int32 as `int`, Int64 as `long`, Float as `float`, Double as `double`, Bool as
// `boolean`, nil as `null`, a proxy as its object, and a list of texts as a `String[]`. The
// method is found by reflection among the public methods of that name whose parameters accept
// these types (a primitive of exactly that width first, then its boxed class or a supertype),
// and the result is kept per class, name and argument kinds.
//
// Every failure throws `Orrin::Error`: no such class, method or field (`Argument`), a Java
// exception (`InvalidOperation`, with the exception's text), or Java being absent
// (`InvalidOperation`). Local references made by a call are freed before it returns.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

/// The result type a call asks for.
enum class JavaType : std::uint8_t { Void, Bool, Int32, Int64, Float, Double, String, Object };

class JavaObject;
using JavaArgs = std::vector<Value>;

class JavaObject : public Boxed {
public:
    /// Adopts a global reference (from the bridge only).
    explicit JavaObject(void* globalRef);
    ~JavaObject() override;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    std::string_view TypeName() const override { return "JavaObject"; }

    /// `new className(args)`; null when Java is absent.
    static std::shared_ptr<JavaObject> New(std::string_view className, const JavaArgs& args = {});

    /// Instance methods and fields. A Void call drops whatever the method returns.
    Value Call(std::string_view method, JavaType result, const JavaArgs& args = {}) const;
    Value Get(std::string_view field, JavaType type) const;
    void Set(std::string_view field, const Value& value) const;
    /// Static methods and fields of the object's class (of the class itself, for a class proxy).
    Value CallStatic(std::string_view method, JavaType result, const JavaArgs& args = {}) const;
    Value GetStatic(std::string_view field, JavaType type) const;
    void SetStatic(std::string_view field, const Value& value) const;

    /// The typed forms: R is void, bool, int32_t, int64_t, float, double,
    /// std::optional<std::string> (null gives none) or std::shared_ptr<JavaObject>.
    template <class R, class... A>
    R Call(std::string_view method, const A&... args) const {
        return Read<R>(Call(method, TypeOf<R>(), JavaArgs{ToValue(args)...}));
    }
    template <class R, class... A>
    R CallStatic(std::string_view method, const A&... args) const {
        return Read<R>(CallStatic(method, TypeOf<R>(), JavaArgs{ToValue(args)...}));
    }

    /// The Java class name of the object ("java.lang.Integer"); of the class, for a class proxy.
    const std::string& className() const;
    /// The object's `toString()`; none for a Java null.
    std::optional<std::string> ToString() const;
    /// True when the two proxies hold the same Java object.
    bool SameObject(const JavaObject& other) const;

    void* reference() const { return m_ref; }

    static Value ToValue(const Value& v) { return v; }
    static Value ToValue(const std::optional<std::string>& v) { return v ? Value(*v) : Value(); }
    static Value ToValue(const std::shared_ptr<JavaObject>& v);
    template <class T>
    static Value ToValue(const T& v) {
        return Value(v);
    }

    template <class R>
    static constexpr JavaType TypeOf() {
        if constexpr (std::is_void_v<R>) {
            return JavaType::Void;
        } else if constexpr (std::is_same_v<R, bool>) {
            return JavaType::Bool;
        } else if constexpr (std::is_same_v<R, std::int32_t>) {
            return JavaType::Int32;
        } else if constexpr (std::is_same_v<R, std::int64_t>) {
            return JavaType::Int64;
        } else if constexpr (std::is_same_v<R, float>) {
            return JavaType::Float;
        } else if constexpr (std::is_same_v<R, double>) {
            return JavaType::Double;
        } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
            return JavaType::String;
        } else {
            static_assert(std::is_same_v<R, std::shared_ptr<JavaObject>>, "no such result type");
            return JavaType::Object;
        }
    }
    template <class R>
    static R Read(const Value& v) {
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, bool>) {
            return v.isNil() ? false : v.AsBool();
        } else if constexpr (std::is_same_v<R, std::int32_t>) {
            return v.isNil() ? 0 : static_cast<std::int32_t>(v.AsInteger());
        } else if constexpr (std::is_same_v<R, std::int64_t>) {
            return v.isNil() ? 0 : v.AsInteger();
        } else if constexpr (std::is_floating_point_v<R>) {
            return v.isNil() ? R{} : static_cast<R>(v.AsNumber());
        } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
            return v.isString() ? std::optional<std::string>(v.AsString()) : std::nullopt;
        } else {
            return v.isNil() ? nullptr : std::static_pointer_cast<JavaObject>(v.AsBoxed());
        }
    }

protected:
    virtual bool isClass() const { return false; }

private:
    struct Cache;
    Value Invoke(std::string_view name, bool isStatic, JavaType result, const JavaArgs& args) const;
    Value Access(std::string_view name, bool isStatic, const Value* write, JavaType type) const;

    void* m_ref;
    mutable std::string m_className;
    mutable std::unique_ptr<Cache> m_cache;
};

/// A class proxy: static methods and fields of one class (`Call` and `Get` reach the methods of
/// the class object itself).
class JavaClass : public JavaObject {
public:
    using JavaObject::JavaObject;
    std::string_view TypeName() const override { return "JavaClass"; }

    /// The class of that name ("com.example.Tools") from the host's class path; null when Java
    /// is absent. Throws when Java runs and the class cannot be loaded.
    static std::shared_ptr<JavaClass> Find(std::string_view className);

private:
    bool isClass() const override { return true; }
};

/// The object proxy held by a value, or null for another kind.
std::shared_ptr<JavaObject> JavaObjectOf(const Value& v);

}  // namespace Orrin
