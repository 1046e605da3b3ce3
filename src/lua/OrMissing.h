#pragma once
// Object parameters of operations that test for a missing object themselves: nil and a
// destroyed object both arrive as null, where a plain object parameter raises a script error
// for the destroyed one. A value of another class still raises.
//
//     .Static("IsGameObjectNull", &Lua::Tolerant<&Util::IsGameObjectNull>::Call)
#include "lua/Stack.h"

#include <type_traits>

namespace Lua {

template <HostObject T>
struct OrMissing {
    T* object = nullptr;
    operator T*() const { return object; }
};

template <HostObject T>
struct Convert<OrMissing<T>> {
    static OrMissing<T> Check(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) {
            return {};
        }
        const ClassInfo* cls = TryClassFor<T>(L);
        if (!Matches(L, i)) {
            ThrowArgType(i, cls ? std::string_view(cls->name) : "object");
        }
        Orrin::Mortal* object = static_cast<ObjectBox*>(lua_touserdata(L, i))->ref.TryGet();
        if (cls || object == nullptr) {
            return {static_cast<T*>(object)};
        }
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) {
            ThrowArgType(i, typeid(T).name());
        }
        return {typed};
    }
    static bool Matches(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) {
            return true;
        }
        const ClassInfo* given = BoxClass(L, i);
        const ClassInfo* cls = TryClassFor<T>(L);
        return given && given->kind == BoxKind::Object && (!cls || given->IsA(cls));
    }
};

namespace Detail {
template <class P>
struct Loose {
    using type = P;
};
template <HostObject T>
struct Loose<T*> {
    using type = OrMissing<T>;
};
template <HostObject T>
struct Loose<const T*> {
    using type = OrMissing<T>;
};
}  // namespace Detail

/// `F` with every object parameter taken as `OrMissing`.
template <auto F>
struct Tolerant;
template <class R, class... A, R (*F)(A...)>
struct Tolerant<F> {
    static R Call(typename Detail::Loose<A>::type... args) { return F(args...); }
};

}  // namespace Lua
