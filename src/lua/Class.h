#pragma once
// The class builder: one line a member.
//
//     Lua::Class<TimedOff, Orrin::ScriptComponent>(state, "TimedOff")
//         .Field("seconds", &TimedOff::seconds)
//         .Event("onOff", &TimedOff::onOff)
//         .Method("Restart", &TimedOff::Restart);
//
// Every method name becomes one script function that serves all its forms (overloads), tried
// by argument count and, among forms of one count, by the kinds of the arguments, in the order
// they were added. A script sees the return value followed by out and by-reference results,
// or an error: argument checks, conversions and failure texts come from here, once.
//
// Instances of host objects are handles (see Stack.h); value types are copies that a method
// changes in place; static classes have no instances. The builder finishes the class when it
// goes out of scope: the base's members are then visible through the class.
#include "lua/Delegate.h"
#include "lua/Stack.h"

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lua {

/// Marks a class whose instances scripts hold by value.
template <class T>
struct IsValueType : std::false_type {};
template <>
struct IsValueType<Orrin::Vector2> : std::true_type {};
template <>
struct IsValueType<Orrin::Vector3> : std::true_type {};
template <>
struct IsValueType<Orrin::Vector4> : std::true_type {};
template <>
struct IsValueType<Orrin::Quaternion> : std::true_type {};
template <>
struct IsValueType<Orrin::Color> : std::true_type {};
template <>
struct IsValueType<Orrin::Rect> : std::true_type {};

/// Marks a class whose instances scripts hold through a shared holder.
template <class T>
struct IsSharedType : std::false_type {};

/// A shared native (a container, a curve) as a parameter or result: the holder itself, so that
/// a script and native code see one live value. A handle of a subclass is accepted.
template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<IsSharedType<T>::value>> {
    static std::shared_ptr<T> Check(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) {
            return nullptr;
        }
        const ClassInfo& cls = ClassFor<T>(L);
        const ClassInfo* given = BoxClass(L, i);
        if (given == nullptr || given->kind != BoxKind::Shared || !given->IsA(&cls)) {
            ThrowArgType(i, cls.name);
        }
        return std::static_pointer_cast<T>(static_cast<SharedBox*>(lua_touserdata(L, i))->held);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& v) {
        PushShared(L, v, ClassFor<T>(L));
    }
    static bool Matches(lua_State* L, int i) {
        const ClassInfo* given = BoxClass(L, i);
        const ClassInfo* cls = TryClassFor<T>(L);
        return lua_isnil(L, i) || (given && cls && given->IsA(cls));
    }
};

using Thunk = int (*)(lua_State* state, const void* data);

/// One form of a script function.
struct Form {
    int count = 0;    // script arguments, receiver or class table excluded; -1: variadic
    int minimum = 0;  // for a variadic form, the arguments before the list
    bool (*matches)(lua_State* state, int first) = nullptr;
    Thunk call = nullptr;
    alignas(void*) unsigned char data[32] = {};
};

namespace Detail {

template <class F>
void Store(unsigned char (&data)[32], F function) {
    static_assert(sizeof(F) <= 32 && std::is_trivially_copyable_v<F>);
    std::memcpy(data, &function, sizeof(F));
}
template <class F>
F Load(const void* data) {
    F function;
    std::memcpy(&function, data, sizeof(F));
    return function;
}

// ---- Receivers -----------------------------------------------------------------------------

const ClassInfo& ReceiverClass(lua_State* L, std::size_t slot);
Orrin::Mortal* CheckReceiver(lua_State* L, const ClassInfo& expected);
void* CheckSharedReceiver(lua_State* L, const ClassInfo& expected);
[[noreturn]] void ThrowNoInstances(std::string_view className);

template <class T>
T& SelfOf(lua_State* L) {
    if constexpr (IsValueType<T>::value) {
        return ValueForm<T>::Ref(L, 1);
    } else if constexpr (HostObject<T>) {
        return *static_cast<T*>(CheckReceiver(L, ReceiverClass(L, TypeSlot<T>())));
    } else if constexpr (IsSharedType<T>::value) {
        return *static_cast<T*>(CheckSharedReceiver(L, ReceiverClass(L, TypeSlot<T>())));
    } else {
        ThrowNoInstances(typeid(T).name());
    }
}

// ---- Parameters ----------------------------------------------------------------------------

template <class P>
struct Param {
    using T = std::remove_cvref_t<P>;
    static constexpr bool objectRef = HostObject<T> && std::is_reference_v<P>;
    static constexpr bool pushBack =
        std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> && !objectRef;
    static constexpr int consumes = 1;
    using Stored = std::conditional_t<objectRef, T*, T>;

    static Stored Get(lua_State* L, int i) {
        if constexpr (objectRef) {
            T* object = Convert<T*>::Check(L, i);
            if (object == nullptr) {
                ThrowArgType(i, "a live object");
            }
            return object;
        } else if constexpr (pushBack) {
            return lua_isnoneornil(L, i) ? T{} : Convert<T>::Check(L, i);
        } else {
            return Convert<T>::Check(L, i);
        }
    }
    static decltype(auto) Pass(Stored& stored) {
        if constexpr (objectRef) {
            return (*stored);
        } else {
            return (stored);
        }
    }
    static bool Matches(lua_State* L, int i) {
        if constexpr (objectRef) {
            return Convert<T*>::Matches(L, i);
        } else {
            return Convert<T>::Matches(L, i);
        }
    }
    static int PushBack(lua_State* L, Stored& stored) {
        if constexpr (pushBack) {
            Convert<T>::Push(L, stored);
            return 1;
        }
        return 0;
    }
};

template <>
struct Param<lua_State*> {
    static constexpr int consumes = 0;
    using Stored = lua_State*;
    static Stored Get(lua_State* L, int) { return L; }
    static lua_State* Pass(Stored& stored) { return stored; }
    static bool Matches(lua_State*, int) { return true; }
    static int PushBack(lua_State*, Stored&) { return 0; }
};

template <class T>
struct OutParam {
    static constexpr int consumes = 0;
    using Stored = Out<T>;
    static Stored Get(lua_State*, int) { return {}; }
    static Out<T>& Pass(Stored& stored) { return stored; }
    static bool Matches(lua_State*, int) { return true; }
    static int PushBack(lua_State* L, Stored& stored) {
        Convert<T>::Push(L, stored.value);
        return 1;
    }
};
template <class T>
struct Param<Out<T>&> : OutParam<T> {};

template <class T>
struct ParamsParam {
    static constexpr int consumes = -1;
    using Stored = Params<T>;
    static Stored Get(lua_State* L, int i) {
        Stored all;
        int top = lua_gettop(L);
        for (int at = i; at <= top; ++at) {
            all.items.push_back(Convert<T>::Check(L, at));
        }
        return all;
    }
    static Stored& Pass(Stored& stored) { return stored; }
    static bool Matches(lua_State*, int) { return true; }
    static int PushBack(lua_State*, Stored&) { return 0; }
};
template <class T>
struct Param<Params<T>> : ParamsParam<T> {};
template <class T>
struct Param<const Params<T>&> : ParamsParam<T> {};

template <class... P>
constexpr std::array<int, sizeof...(P) + 1> Positions() {
    std::array<int, sizeof...(P) + 1> at{};
    int consumes[] = {Param<P>::consumes..., 0};
    for (std::size_t i = 0; i < sizeof...(P); ++i) {
        at[i + 1] = at[i] + (consumes[i] > 0 ? consumes[i] : 0);
    }
    return at;
}
template <class... P>
constexpr bool Variadic() {
    return ((Param<P>::consumes < 0) || ... || false);
}
template <class... P>
constexpr int ScriptCount() {
    return Positions<P...>()[sizeof...(P)];
}

template <class... P, std::size_t... I>
bool MatchesAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int first,
                std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto at = Positions<P...>();
    return (Param<P>::Matches(L, first + at[I]) && ...);
}
template <class... P>
bool Matches(lua_State* L, int first) {
    return MatchesAll<P...>(L, first, std::index_sequence_for<P...>{});
}

template <class R>
int PushResult(lua_State* L, R&& result) {
    using T = std::remove_cvref_t<R>;
    if constexpr (HostObject<T> && std::is_reference_v<R>) {
        Convert<T*>::Push(L, &result);
    } else {
        Convert<T>::Push(L, result);
    }
    return 1;
}

/// Reads the arguments from `first`, calls, and pushes the result and the out values.
template <class R, class... P, class F, std::size_t... I>
int InvokeWith(lua_State* L, [[maybe_unused]] int first, F&& call, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto at = Positions<P...>();
    std::tuple<typename Param<P>::Stored...> stored{Param<P>::Get(L, first + at[I])...};
    int pushed = 0;
    if constexpr (std::is_void_v<R>) {
        call(Param<P>::Pass(std::get<I>(stored))...);
    } else {
        pushed += PushResult<R>(L, call(Param<P>::Pass(std::get<I>(stored))...));
    }
    ((pushed += Param<P>::PushBack(L, std::get<I>(stored))), ...);
    return pushed;
}
template <class R, class... P, class F>
int Invoke(lua_State* L, int first, F&& call) {
    return InvokeWith<R, P...>(L, first, std::forward<F>(call), std::index_sequence_for<P...>{});
}

// ---- Callable shapes -----------------------------------------------------------------------

/// What a member or function pointer takes and gives: `Self` is its receiver class, or void.
template <class F>
struct Shape;
template <class R, class C, class... A>
struct Shape<R (C::*)(A...)> {
    using Result = R;
    using Self = C;
    template <template <class...> class L>
    using Args = L<A...>;
    static constexpr bool member = true;
};
template <class R, class C, class... A>
struct Shape<R (C::*)(A...) const> : Shape<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Shape<R (C::*)(A...) noexcept> : Shape<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Shape<R (C::*)(A...) const noexcept> : Shape<R (C::*)(A...)> {};
template <class R, class... A>
struct Shape<R (*)(A...)> {
    using Result = R;
    using Self = void;
    template <template <class...> class L>
    using Args = L<A...>;
    static constexpr bool member = false;
};
template <class R, class... A>
struct Shape<R (*)(A...) noexcept> : Shape<R (*)(A...)> {};

template <class... A>
struct Pack {};

/// An instance method: a member function of T (or a base), or a free function whose first
/// parameter is the receiver.
template <class T, class F, class R, class... A>
int MethodCall(lua_State* L, const void* data, Pack<A...>) {
    F function = Load<F>(data);
    T& self = SelfOf<T>(L);
    if constexpr (Shape<F>::member) {
        return Invoke<R, A...>(L, 2, [&](auto&&... args) -> R {
            return (self.*function)(std::forward<decltype(args)>(args)...);
        });
    } else {
        return Invoke<R, A...>(L, 2, [&](auto&&... args) -> R {
            return function(self, std::forward<decltype(args)>(args)...);
        });
    }
}

template <class F>
struct DropFirst;
template <class R, class First, class... A>
struct DropFirst<R (*)(First, A...)> {
    using Rest = Pack<A...>;
};
template <class R, class First, class... A>
struct DropFirst<R (*)(First, A...) noexcept> : DropFirst<R (*)(First, A...)> {};

template <class F, bool Member = Shape<F>::member>
struct MethodArgs {
    using Type = typename Shape<F>::template Args<Pack>;
};
template <class F>
struct MethodArgs<F, false> {
    using Type = typename DropFirst<F>::Rest;
};
template <class T, class F>
struct MethodShape {
    using Args = typename MethodArgs<F>::Type;
};

template <class T, class F>
int MethodThunk(lua_State* L, const void* data) {
    return MethodCall<T, F, typename Shape<F>::Result>(L, data, typename MethodShape<T, F>::Args{});
}

template <class F, class R, class... A>
int StaticCall(lua_State* L, const void* data, int first, Pack<A...>) {
    F function = Load<F>(data);
    return Invoke<R, A...>(L, first, [&](auto&&... args) -> R {
        return function(std::forward<decltype(args)>(args)...);
    });
}
template <class F>
int StaticThunk(lua_State* L, const void* data) {
    return StaticCall<F, typename Shape<F>::Result>(L, data, 1,
                                                    typename Shape<F>::template Args<Pack>{});
}

template <class... A>
struct FormInfo;
template <class... A>
struct FormInfo<Pack<A...>> {
    static constexpr int count = Variadic<A...>() ? -1 : ScriptCount<A...>();
    static constexpr int minimum = ScriptCount<A...>();
    static bool Matches(lua_State* L, int first) { return Detail::Matches<A...>(L, first); }
};

// ---- Constructors --------------------------------------------------------------------------

template <class T, class... A>
int ConstructThunk(lua_State* L, const void*) {
    return Invoke<void, A...>(
               L, 2,
               [&](auto&&... args) {
                   if constexpr (IsValueType<T>::value) {
                       Convert<T>::Push(L, T{std::forward<decltype(args)>(args)...});
                   } else if constexpr (HostObject<T>) {
                       T* made = new T(std::forward<decltype(args)>(args)...);
                       PushNewObject(L, made, TryClassFor<T>(L));
                   } else {
                       static_assert(IsSharedType<T>::value, "a constructor needs instances");
                       PushShared(L, std::make_shared<T>(std::forward<decltype(args)>(args)...),
                                  ClassFor<T>(L));
                   }
               }) +
           1;
}
template <class T, class F, class... A>
int FactoryCall(lua_State* L, const void* data, Pack<A...>) {
    F function = Load<F>(data);
    using R = typename Shape<F>::Result;
    return Invoke<R, A...>(
        L, 2, [&](auto&&... args) -> R { return function(std::forward<decltype(args)>(args)...); });
}
template <class T, class F>
int FactoryThunk(lua_State* L, const void* data) {
    return FactoryCall<T, F>(L, data, typename Shape<F>::template Args<Pack>{});
}

// ---- Fields and properties -----------------------------------------------------------------

template <class T, class M>
int FieldGet(lua_State* L, const void* data) {
    auto member = Load<M T::*>(data);
    return PushResult<const M&>(L, SelfOf<T>(L).*member);
}
template <class T, class M>
int FieldSet(lua_State* L, const void* data) {
    auto member = Load<M T::*>(data);
    T& self = SelfOf<T>(L);
    self.*member = Param<M>::Get(L, 3);
    return 0;
}
template <class M>
int StaticFieldGet(lua_State* L, const void* data) {
    auto* variable = Load<M*>(data);
    return PushResult<const M&>(L, *variable);
}
template <class M>
int StaticFieldSet(lua_State* L, const void* data) {
    auto* variable = Load<M*>(data);
    *variable = Param<M>::Get(L, 3);
    return 0;
}
template <class T, class C>
int EventSet(lua_State* L, const void* data) {
    auto member = Load<Orrin::Event<C> T::*>(data);
    T& self = SelfOf<T>(L);
    DelegateOp op;
    C callback = CheckDelegate<C>(L, 3, op);
    (self.*member).Apply(callback, static_cast<Orrin::EventChange>(op));
    return 0;
}
template <class C>
int StaticEventSet(lua_State* L, const void* data) {
    auto* event = Load<Orrin::Event<C>*>(data);
    DelegateOp op;
    C callback = CheckDelegate<C>(L, 3, op);
    event->Apply(callback, static_cast<Orrin::EventChange>(op));
    return 0;
}
template <class C>
int StaticEventOfSet(lua_State* L, const void* data) {
    auto getter = Load<Orrin::Event<C>& (*)()>(data);
    DelegateOp op;
    C callback = CheckDelegate<C>(L, 3, op);
    getter().Apply(callback, static_cast<Orrin::EventChange>(op));
    return 0;
}

template <class T, class G>
int PropertyGet(lua_State* L, const void* data) {
    G getter = Load<G>(data);
    using R = typename Shape<G>::Result;
    if constexpr (Shape<G>::member) {
        return PushResult<R>(L, (SelfOf<T>(L).*getter)());
    } else if constexpr (std::is_same_v<typename Shape<G>::template Args<Pack>, Pack<>>) {
        return PushResult<R>(L, getter());
    } else {
        return PushResult<R>(L, getter(SelfOf<T>(L)));
    }
}

template <class S>
struct SetterValue;
template <class C, class V>
struct SetterValue<void (C::*)(V)> {
    using Type = V;
};
template <class C, class V>
struct SetterValue<void (C::*)(V) noexcept> {
    using Type = V;
};
template <class V>
struct SetterValue<void (*)(V)> {
    using Type = V;
};
template <class Self, class V>
struct SetterValue<void (*)(Self&, V)> {
    using Type = V;
};

template <class T, class S>
int PropertySet(lua_State* L, const void* data) {
    S setter = Load<S>(data);
    using V = typename SetterValue<S>::Type;
    typename Param<V>::Stored value = Param<V>::Get(L, 3);
    if constexpr (Shape<S>::member) {
        (SelfOf<T>(L).*setter)(Param<V>::Pass(value));
    } else if constexpr (std::is_same_v<typename Shape<S>::template Args<Pack>, Pack<V>>) {
        setter(Param<V>::Pass(value));
    } else {
        setter(SelfOf<T>(L), Param<V>::Pass(value));
    }
    return 0;
}

}  // namespace Detail

/// As the base of `Class`: the nearest ancestor of the host class that is bound when the
/// class is registered (the common base when none is), as scripts see a class whose direct
/// base has no binding.
struct NearestBound {};

/// The class-independent part of the builder.
class ClassBuilder {
public:
    /// As `baseSlot`: the nearest bound ancestor of `type`.
    static constexpr std::size_t kNearestBound = static_cast<std::size_t>(-2);

    ClassBuilder(lua_State* state, std::string_view scriptName, std::size_t slot, BoxKind kind,
                 const Orrin::TypeInfo* type, std::size_t baseSlot, void (*destroy)(void*));
    ~ClassBuilder() noexcept(false);
    ClassBuilder(const ClassBuilder&) = delete;
    ClassBuilder& operator=(const ClassBuilder&) = delete;

    /// Adds a form to the method `name`; static methods live in the class table.
    void AddForm(const char* name, bool isStatic, const Form& form);
    void AddAccessor(const char* name, bool isStatic, Thunk get, const void* getData,
                     std::size_t getSize, Thunk set, const void* setData, std::size_t setSize);
    void AddConstructor(const Form& form);
    /// A raw script function in the class table (static) or the instance table.
    void AddRaw(const char* name, bool isStatic, lua_CFunction function);
    /// A metamethod of instances (__add, __eq, __len, __pairs ...).
    void AddMeta(const char* name, const Form& form);
    void AddConstant(const char* name, bool isStatic);

    lua_State* state() const { return m_state; }
    ClassInfo& info() const { return *m_info; }

private:
    struct Pending {
        std::string name;
        bool isStatic;
        bool meta;
        std::vector<Form> forms;
    };
    Pending& FindPending(const char* name, bool isStatic, bool meta);

    lua_State* m_state;
    int m_top;
    ClassInfo* m_info;
    std::vector<Pending> m_pending;
    std::vector<Form> m_constructors;
};

template <class T, class Base = void>
class Class {
public:
    Class(lua_State* state, std::string_view scriptName)
        : m_builder(state, scriptName, TypeSlot<T>(), KindOf(), TypeOf(),
                    std::is_void_v<Base> ? static_cast<std::size_t>(-1) : BaseSlot(), DestroyOf()) {
    }

    /// An instance method; added again under one name, it is another form of that name.
    template <class F>
    Class& Method(const char* name, F function) {
        Form form;
        using Args = typename Detail::MethodShape<T, F>::Args;
        form.count = Detail::FormInfo<Args>::count;
        form.minimum = Detail::FormInfo<Args>::minimum;
        form.matches = &Detail::FormInfo<Args>::Matches;
        form.call = &Detail::MethodThunk<T, F>;
        Detail::Store(form.data, function);
        m_builder.AddForm(name, false, form);
        return *this;
    }

    template <class F>
    Class& Static(const char* name, F function) {
        Form form;
        using Args = typename Detail::Shape<F>::template Args<Detail::Pack>;
        form.count = Detail::FormInfo<Args>::count;
        form.minimum = Detail::FormInfo<Args>::minimum;
        form.matches = &Detail::FormInfo<Args>::Matches;
        form.call = &Detail::StaticThunk<F>;
        Detail::Store(form.data, function);
        m_builder.AddForm(name, true, form);
        return *this;
    }

    /// A field that scripts read and write; an event field is write-only (set, add, remove).
    template <class M, class C>
    Class& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        M T::*own = member;
        if constexpr (IsEvent<M>::value) {
            m_builder.AddAccessor(name, false, nullptr, nullptr, 0,
                                  &Detail::EventSet<T, typename IsEvent<M>::Callback>, &own,
                                  sizeof(own));
        } else {
            m_builder.AddAccessor(name, false, &Detail::FieldGet<T, M>, &own, sizeof(own),
                                  &Detail::FieldSet<T, M>, &own, sizeof(own));
        }
        return *this;
    }
    template <class M, class C>
    Class& ReadOnly(const char* name, M C::*member) {
        M T::*own = member;
        m_builder.AddAccessor(name, false, &Detail::FieldGet<T, M>, &own, sizeof(own), nullptr,
                              nullptr, 0);
        return *this;
    }
    template <class M>
    Class& Event(const char* name, M T::*member) {
        return Field(name, member);
    }
    /// A static variable, read and written (events: write-only).
    template <class M>
    Class& StaticField(const char* name, M* variable) {
        if constexpr (IsEvent<M>::value) {
            m_builder.AddAccessor(name, true, nullptr, nullptr, 0,
                                  &Detail::StaticEventSet<typename IsEvent<M>::Callback>, &variable,
                                  sizeof(variable));
        } else {
            m_builder.AddAccessor(name, true, &Detail::StaticFieldGet<M>, &variable,
                                  sizeof(variable), &Detail::StaticFieldSet<M>, &variable,
                                  sizeof(variable));
        }
        return *this;
    }

    /// A static event reached through a function (one that lives in the running host's
    /// state): write-only, as event fields are.
    template <class C>
    Class& StaticEvent(const char* name, Orrin::Event<C>& (*getter)()) {
        m_builder.AddAccessor(name, true, nullptr, nullptr, 0, &Detail::StaticEventOfSet<C>,
                              &getter, sizeof(getter));
        return *this;
    }

    /// A property from a getter and an optional setter (member functions, or free functions
    /// taking the receiver first).
    template <class G, class S = std::nullptr_t>
    Class& Property(const char* name, G getter, S setter = nullptr) {
        if constexpr (std::is_null_pointer_v<S>) {
            m_builder.AddAccessor(name, false, &Detail::PropertyGet<T, G>, &getter, sizeof(getter),
                                  nullptr, nullptr, 0);
        } else {
            m_builder.AddAccessor(name, false, &Detail::PropertyGet<T, G>, &getter, sizeof(getter),
                                  &Detail::PropertySet<T, S>, &setter, sizeof(setter));
        }
        return *this;
    }
    /// A static property: getter `R()` and optional setter `void(V)`.
    template <class G, class S = std::nullptr_t>
    Class& StaticProperty(const char* name, G getter, S setter = nullptr) {
        if constexpr (std::is_null_pointer_v<S>) {
            m_builder.AddAccessor(name, true, &Detail::PropertyGet<T, G>, &getter, sizeof(getter),
                                  nullptr, nullptr, 0);
        } else {
            m_builder.AddAccessor(name, true, &Detail::PropertyGet<T, G>, &getter, sizeof(getter),
                                  &Detail::PropertySet<T, S>, &setter, sizeof(setter));
        }
        return *this;
    }
    /// A write-only property (a callback member with a setter of its own).
    template <class S>
    Class& WriteOnly(const char* name, S setter) {
        m_builder.AddAccessor(name, false, nullptr, nullptr, 0, &Detail::PropertySet<T, S>, &setter,
                              sizeof(setter));
        return *this;
    }

    /// A constructor form taking A...
    template <class... A>
    Class& Constructor() {
        m_constructed = true;
        Form form;
        form.count = Detail::FormInfo<Detail::Pack<A...>>::count;
        form.minimum = Detail::FormInfo<Detail::Pack<A...>>::minimum;
        form.matches = &Detail::FormInfo<Detail::Pack<A...>>::Matches;
        form.call = &Detail::ConstructThunk<T, A...>;
        m_builder.AddConstructor(form);
        return *this;
    }
    /// A constructor form made by a function that returns the new instance.
    template <class F>
    Class& Constructor(F factory) {
        m_constructed = true;
        Form form;
        using Args = typename Detail::Shape<F>::template Args<Detail::Pack>;
        form.count = Detail::FormInfo<Args>::count;
        form.minimum = Detail::FormInfo<Args>::minimum;
        form.matches = &Detail::FormInfo<Args>::Matches;
        form.call = &Detail::FactoryThunk<T, F>;
        Detail::Store(form.data, factory);
        m_builder.AddConstructor(form);
        return *this;
    }

    /// An operator of a value type: a static function `op_Addition` and the matching
    /// metamethod.
    template <class F>
    Class& Operator(const char* name, F function) {
        Static(name, function);
        Form form;
        using Args = typename Detail::Shape<F>::template Args<Detail::Pack>;
        form.count = Detail::FormInfo<Args>::count;
        form.minimum = Detail::FormInfo<Args>::minimum;
        form.matches = &Detail::FormInfo<Args>::Matches;
        form.call = &Detail::StaticThunk<F>;
        Detail::Store(form.data, function);
        m_builder.AddMeta(name, form);
        return *this;
    }

    Class& Raw(const char* name, lua_CFunction function, bool isStatic = false) {
        m_builder.AddRaw(name, isStatic, function);
        return *this;
    }

    ClassInfo& info() const { return m_builder.info(); }

private:
    template <class M>
    struct IsEvent : std::false_type {};
    template <class C>
    struct IsEvent<Orrin::Event<C>> : std::true_type {
        using Callback = C;
    };

    static constexpr BoxKind KindOf() {
        if constexpr (IsValueType<T>::value) {
            return BoxKind::Value;
        } else if constexpr (HostObject<T>) {
            return BoxKind::Object;
        } else if constexpr (IsSharedType<T>::value) {
            return BoxKind::Shared;
        } else {
            return BoxKind::None;
        }
    }
    static const Orrin::TypeInfo* TypeOf() {
        if constexpr (requires { T::StaticType(); }) {
            return &T::StaticType();
        } else {
            return nullptr;
        }
    }
    static std::size_t BaseSlot() {
        if constexpr (std::is_same_v<Base, NearestBound>) {
            static_assert(
                requires { T::StaticType(); }, "only host classes have ancestors");
            return ClassBuilder::kNearestBound;
        } else if constexpr (!std::is_void_v<Base>) {
            return TypeSlot<Base>();
        } else {
            return static_cast<std::size_t>(-1);
        }
    }
    static void (*DestroyOf())(void*) {
        if constexpr (IsValueType<T>::value && !std::is_trivially_destructible_v<T>) {
            return [](void* box) { static_cast<ValueBox<T>*>(box)->value.~T(); };
        } else {
            return nullptr;
        }
    }

    ClassBuilder m_builder;
    bool m_constructed = false;
};

/// Changes a member of a finished class's instances: the value on the stack top (nil removes
/// the member) goes into the class's instance table and into the tables of its bound
/// subclasses that inherited the old value, not into those that have their own. Pops the value.
void PatchMember(lua_State* state, const ClassInfo& cls, const char* name);

/// An enumeration: a plain table of value names to integers.
struct EnumValue {
    const char* name;
    lua_Integer value;
};
void Enum(lua_State* state, std::string_view scriptName, std::initializer_list<EnumValue> values);

}  // namespace Lua
