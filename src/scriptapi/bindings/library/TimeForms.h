#pragma once
// Dates and time spans as scripts hold them: immutable boxes (`Orrin::TimeBox`) behind a
// handle, so that a date passed into a general value, as composite formatting takes them,
// stays a date. A parameter of either type takes only a handle of its class.
#include "base/time/DateTime.h"
#include "base/time/TimeBox.h"
#include "base/time/TimeSpan.h"
#include "lua/Class.h"

#include <memory>

namespace Lua {

template <class T>
struct IsSharedType<Orrin::TimeBox<T>> : std::true_type {};

template <class T>
struct TimeForm {
    using Box = Orrin::TimeBox<T>;
    static T Check(lua_State* L, int i) {
        std::shared_ptr<Box> box = Convert<std::shared_ptr<Box>>::Check(L, i);
        if (box == nullptr) {
            ThrowArgType(i, ClassFor<Box>(L).name);
        }
        return box->value;
    }
    static void Push(lua_State* L, const T& v) {
        PushShared(L, std::make_shared<Box>(v), ClassFor<Box>(L));
    }
    static bool Matches(lua_State* L, int i) {
        const ClassInfo* given = BoxClass(L, i);
        return given && given == TryClassFor<Box>(L);
    }
};
template <>
struct Convert<Orrin::DateTime> : TimeForm<Orrin::DateTime> {};
template <>
struct Convert<Orrin::TimeSpan> : TimeForm<Orrin::TimeSpan> {};

}  // namespace Lua
