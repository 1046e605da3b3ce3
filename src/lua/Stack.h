#pragma once
// Conversions between script values and native ones: `Convert<T>::Check` reads an argument,
// `Push` hands a result over, `Matches` tells overload selection whether a script value fits.
//
// Numbers and booleans are checked by the script library's own argument checks, which raise a
// script error at once. Every other mismatch throws an `Orrin::Error`, which the function
// wrapper of the class builder turns into a script error.
#include "base/Handle.h"
#include "base/Value.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "lua/ClassInfo.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Lua {

/// "arg {0} is not type of {1}".
[[noreturn]] void ThrowArgType(int index, std::string_view typeName);
/// The script library's "bad argument" error for a value of the wrong kind.
[[noreturn]] void TypeError(lua_State* state, int index, const char* expected);
/// A script error with this text, raised from native code that is not inside a wrapper.
[[noreturn]] void Raise(lua_State* state, std::string_view text);

// ---- Boxes ---------------------------------------------------------------------------------

/// A new userdata of `size` bytes whose head names `cls`, with the class's metatable.
void* NewBox(lua_State* state, const ClassInfo& cls, std::size_t size);
/// The class of the binding layer's userdata at `index`, or null for anything else.
const ClassInfo* BoxClass(lua_State* state, int index);

struct ObjectBox : Box {
    Orrin::Ref<Orrin::Mortal> ref;
    Orrin::Mortal* retained;  // counted objects are kept alive by their handle
};
template <class T>
struct ValueBox : Box {
    T value;
};
struct SharedBox : Box {
    std::shared_ptr<void> held;
};

/// The bound class of T in this state; throws when T was never bound.
const ClassInfo& ClassFor(lua_State* state, std::size_t slot, std::string_view what);
template <class T>
const ClassInfo& ClassFor(lua_State* state) {
    const ClassInfo* bound = Runtime::Of(state).Bound(TypeSlot<T>());
    return bound ? *bound : ClassFor(state, TypeSlot<T>(), typeid(T).name());
}
template <class T>
const ClassInfo* TryClassFor(lua_State* state) {
    return Runtime::Of(state).Bound(TypeSlot<T>());
}

// ---- Objects -------------------------------------------------------------------------------

/// Pushes the one handle of `object`, typed by its run-time class (or `declared` for objects
/// that are not host objects); nil when it is null or destroyed.
void PushObject(lua_State* state, Orrin::Mortal* object, const ClassInfo* declared);
/// As `PushObject`, for an object whose static type already says it is a host object: the
/// run-time class comes from its type without a cast.
void PushHostObject(lua_State* state, Orrin::Object* object, const ClassInfo* declared);
/// Pushes an object a script just made. An object that no scene owns (an asset) is then held
/// by its handle until the script lets go of it or destroys it.
void PushNewObject(lua_State* state, Orrin::Mortal* object, const ClassInfo* declared);
/// Pushes a shared native (a container, a boxed record) as a handle of class `cls`.
void PushShared(lua_State* state, std::shared_ptr<void> held, const ClassInfo& cls);
/// The object a handle at `index` names, or null for nil. Throws for a destroyed object, for
/// anything that is not a handle, and for a handle of a class that is not `expected` or below.
Orrin::Mortal* CheckObject(lua_State* state, int index, const ClassInfo* expected,
                           std::string_view typeName);
/// As `CheckObject`, but gives null instead of throwing for a value of another kind.
Orrin::Mortal* TryObject(lua_State* state, int index);

// ---- General values --------------------------------------------------------------------------

void PushValue(lua_State* state, const Orrin::Value& value);
Orrin::Value ToValue(lua_State* state, int index);

/// A script table, function or thread held from native code (the registry keeps it alive).
class ScriptRef final : public Orrin::ScriptHandle {
public:
    ScriptRef(lua_State* state, int index);
    ~ScriptRef() override;
    ScriptRef(const ScriptRef&) = delete;
    ScriptRef& operator=(const ScriptRef&) = delete;

    void Push(lua_State* state) const;
    /// The main state of the script state the value lives in.
    lua_State* mainState() const { return m_main; }
    int reference() const { return m_reference; }
    std::string_view KindName() const override;
    bool SameAs(const Orrin::ScriptHandle& other) const override;
    std::size_t Hash() const override;

private:
    std::shared_ptr<ReleaseQueue> m_releases;
    lua_State* m_main;
    int m_reference;
    int m_type;
    const void* m_identity;
};

/// A script table parameter or result.
struct Table {
    std::shared_ptr<ScriptRef> ref;
    explicit operator bool() const { return bool(ref); }
};
/// A script function parameter or result.
struct Function {
    std::shared_ptr<ScriptRef> ref;
    explicit operator bool() const { return bool(ref); }
};

/// A class table passed as a type argument.
struct ClassArg {
    const ClassInfo* cls = nullptr;
};

/// A result that scripts receive after the return value, as an out parameter.
template <class T>
struct Out {
    T value{};
};

/// All remaining arguments, as one list.
template <class T>
struct Params {
    std::vector<T> items;
};

// ---- Conversions ---------------------------------------------------------------------------

template <class T, class = void>
struct Convert;

namespace Detail {
template <class T>
struct IsCallback {
    template <class U>
    static std::true_type Test(typename U::Signature*, typename U::Body*);
    template <class U>
    static std::false_type Test(...);
    static constexpr bool value = decltype(Test<T>(nullptr, nullptr))::value;
};
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
}  // namespace Detail

template <class T>
concept HostObject = std::is_base_of_v<Orrin::Mortal, T>;

template <>
struct Convert<bool> {
    static bool Check(lua_State* L, int i) {
        if (!lua_isboolean(L, i)) {
            TypeError(L, i, "boolean");
        }
        return lua_toboolean(L, i) != 0;
    }
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
    static bool Matches(lua_State* L, int i) { return lua_isboolean(L, i); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Check(lua_State* L, int i) {
        lua_Integer v = luaL_checkinteger(L, i);
        if constexpr (sizeof(T) < sizeof(lua_Integer) || std::is_unsigned_v<T>) {
            if (v < static_cast<lua_Integer>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) >
                              static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                luaL_argerror(L, i, "number out of range");
            }
        }
        return static_cast<T>(v);
    }
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
    static bool Matches(lua_State* L, int i) { return lua_isinteger(L, i); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static T Check(lua_State* L, int i) { return static_cast<T>(luaL_checkinteger(L, i)); }
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
    static bool Matches(lua_State* L, int i) { return lua_isinteger(L, i); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Check(lua_State* L, int i) { return static_cast<T>(luaL_checknumber(L, i)); }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    static bool Matches(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
};

/// Text: a string, a number's text form, or an object holding text; anything else is empty.
std::optional<std::string> ToText(lua_State* L, int i);

template <>
struct Convert<std::string> {
    static std::string Check(lua_State* L, int i) { return ToText(L, i).value_or(std::string()); }
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
    static bool Matches(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
};
template <>
struct Convert<std::optional<std::string>> {
    static std::optional<std::string> Check(lua_State* L, int i) { return ToText(L, i); }
    static void Push(lua_State* L, const std::optional<std::string>& v) {
        if (v) {
            lua_pushlstring(L, v->data(), v->size());
        } else {
            lua_pushnil(L);
        }
    }
    static bool Matches(lua_State* L, int i) {
        return lua_type(L, i) == LUA_TSTRING || lua_isnil(L, i);
    }
};
template <>
struct Convert<std::string_view> {
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};
template <>
struct Convert<const char*> {
    static void Push(lua_State* L, const char* v) { lua_pushstring(L, v); }
};

/// Vectors, quaternions, colours and other value forms: a userdata holding the value.
template <class T>
struct ValueForm {
    static T Check(lua_State* L, int i) {
        const ClassInfo& cls = ClassFor<T>(L);
        if (BoxClass(L, i) == &cls) {
            return static_cast<ValueBox<T>*>(lua_touserdata(L, i))->value;
        }
        ThrowArgType(i, cls.name);
    }
    static void Push(lua_State* L, const T& v) {
        const ClassInfo& cls = ClassFor<T>(L);
        auto* box = static_cast<ValueBox<T>*>(NewBox(L, cls, sizeof(ValueBox<T>)));
        new (&box->value) T(v);
    }
    static bool Matches(lua_State* L, int i) {
        return lua_istable(L, i) || BoxClass(L, i) == TryClassFor<T>(L);
    }
    /// The value inside the script value at `i`, changed in place.
    static T& Ref(lua_State* L, int i) {
        const ClassInfo& cls = ClassFor<T>(L);
        if (BoxClass(L, i) != &cls) {
            ThrowArgType(i, cls.name);
        }
        return static_cast<ValueBox<T>*>(lua_touserdata(L, i))->value;
    }
};
template <>
struct Convert<Orrin::Vector2> : ValueForm<Orrin::Vector2> {};
template <>
struct Convert<Orrin::Vector3> : ValueForm<Orrin::Vector3> {};
template <>
struct Convert<Orrin::Vector4> : ValueForm<Orrin::Vector4> {};
template <>
struct Convert<Orrin::Quaternion> : ValueForm<Orrin::Quaternion> {};
template <>
struct Convert<Orrin::Color> : ValueForm<Orrin::Color> {};
template <>
struct Convert<Orrin::Rect> : ValueForm<Orrin::Rect> {};

template <HostObject T>
struct Convert<T*> {
    static T* Check(lua_State* L, int i) {
        const ClassInfo* cls = TryClassFor<T>(L);
        Orrin::Mortal* object =
            CheckObject(L, i, cls, cls ? std::string_view(cls->name) : "object");
        if (object == nullptr || cls) {
            return static_cast<T*>(object);
        }
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) {
            ThrowArgType(i, typeid(T).name());
        }
        return typed;
    }
    static void Push(lua_State* L, T* v) {
        if constexpr (std::is_base_of_v<Orrin::Object, T>) {
            PushHostObject(L, v, TryClassFor<T>(L));
        } else {
            PushObject(L, v, TryClassFor<T>(L));
        }
    }
    static bool Matches(lua_State* L, int i) {
        if (lua_isnil(L, i)) {
            return true;
        }
        Orrin::Mortal* object = TryObject(L, i);
        return object && dynamic_cast<T*>(object);
    }
};
template <HostObject T>
struct Convert<const T*> {
    static const T* Check(lua_State* L, int i) { return Convert<T*>::Check(L, i); }
    static void Push(lua_State* L, const T* v) { Convert<T*>::Push(L, const_cast<T*>(v)); }
    static bool Matches(lua_State* L, int i) { return Convert<T*>::Matches(L, i); }
};
template <HostObject T>
struct Convert<Orrin::Ref<T>> {
    static Orrin::Ref<T> Check(lua_State* L, int i) {
        return Orrin::Ref<T>(Convert<T*>::Check(L, i));
    }
    static void Push(lua_State* L, const Orrin::Ref<T>& v) { Convert<T*>::Push(L, v.TryGet()); }
    static bool Matches(lua_State* L, int i) { return Convert<T*>::Matches(L, i); }
};
template <HostObject T>
struct Convert<Orrin::Shared<T>> {
    static Orrin::Shared<T> Check(lua_State* L, int i) {
        return Orrin::Shared<T>(Convert<T*>::Check(L, i));
    }
    /// A counted object is kept alive by the script's handle as long as the script holds it,
    /// so that a new asset (a material, a texture) outlives the native holder that made it.
    static void Push(lua_State* L, const Orrin::Shared<T>& v) {
        PushNewObject(L, v.TryGet(), TryClassFor<T>(L));
    }
    static bool Matches(lua_State* L, int i) { return Convert<T*>::Matches(L, i); }
};

template <>
struct Convert<Orrin::Value> {
    static Orrin::Value Check(lua_State* L, int i) { return ToValue(L, i); }
    static void Push(lua_State* L, const Orrin::Value& v) { PushValue(L, v); }
    static bool Matches(lua_State*, int) { return true; }
};

template <>
struct Convert<Table> {
    static Table Check(lua_State* L, int i);
    static void Push(lua_State* L, const Table& v);
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i); }
};
template <>
struct Convert<Function> {
    static Function Check(lua_State* L, int i);
    static void Push(lua_State* L, const Function& v);
    static bool Matches(lua_State* L, int i) { return lua_isfunction(L, i); }
};

template <>
struct Convert<ClassArg> {
    static ClassArg Check(lua_State* L, int i);
    static void Push(lua_State* L, const ClassArg& v);
    static bool Matches(lua_State* L, int i);
};

/// A host class named by its class table, for `AddComponent(Orrin.Camera)`.
template <>
struct Convert<const Orrin::TypeInfo*> {
    static const Orrin::TypeInfo* Check(lua_State* L, int i);
    static void Push(lua_State* L, const Orrin::TypeInfo* v);
    static bool Matches(lua_State* L, int i) { return Convert<ClassArg>::Matches(L, i); }
};

/// "arg {0} element {1} has the wrong type ({2})", for the value at the stack top.
[[noreturn]] void ThrowElementType(lua_State* state, int index, lua_Integer element);

/// A list: a script array (from 1, up to its first hole) on the way in, a new one on the way out;
/// nil is the empty list.
template <class E>
struct Convert<std::vector<E>> {
    static std::vector<E> Check(lua_State* L, int i) {
        std::vector<E> items;
        if (lua_isnoneornil(L, i)) {
            return items;
        }
        if (!lua_istable(L, i)) {
            ThrowArgType(i, "table");
        }
        int at = lua_absindex(L, i);
        for (lua_Integer k = 1;; ++k) {
            if (lua_rawgeti(L, at, k) == LUA_TNIL) {
                lua_pop(L, 1);
                return items;
            }
            if (!Convert<E>::Matches(L, -1)) {
                ThrowElementType(L, at, k);
            }
            items.push_back(Convert<E>::Check(L, -1));
            lua_pop(L, 1);
        }
    }
    static void Push(lua_State* L, const std::vector<E>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        for (std::size_t k = 0; k < v.size(); ++k) {
            Convert<E>::Push(L, v[k]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
        }
    }
    static bool Matches(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
};

/// Bytes (an encoded image, raw pixels) travel as a script string; a table of numbers from 0 to
/// 255 is taken too.
template <>
struct Convert<std::vector<std::uint8_t>> {
    static std::vector<std::uint8_t> Check(lua_State* L, int i);
    static void Push(lua_State* L, const std::vector<std::uint8_t>& v) {
        lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
    }
    static bool Matches(lua_State* L, int i) {
        return lua_type(L, i) == LUA_TSTRING || lua_istable(L, i) || lua_isnil(L, i);
    }
};

}  // namespace Lua
