#pragma once
// How routines cross between scripts and native code: a native `Orrin::Routine` result reaches
// a script as an "Orrin.Routine" that has not started, and a starter's argument is such a
// routine or a script function followed by its arguments.
#include "lua/Class.h"
#include "lua/RoutineValue.h"

#include <memory>

namespace Lua {

template <>
struct IsSharedType<RoutineValue> : std::true_type {};

template <>
struct Convert<Orrin::Routine> {
    static void Push(lua_State* L, Orrin::Routine& routine) {
        Convert<std::shared_ptr<RoutineValue>>::Push(
            L, std::make_shared<RoutineValue>(routine.TakeBody()));
    }
};

/// What a script hands to a routine starter. A function takes every value after it as its
/// arguments, so a form with this parameter has it last.
struct RoutineArg {
    std::shared_ptr<RoutineValue> routine;
};

namespace Detail {
template <>
struct Param<RoutineArg> {
    static constexpr int consumes = -1;
    using Stored = RoutineArg;
    static Stored Get(lua_State* L, int i);
    static RoutineArg& Pass(Stored& stored) { return stored; }
    static bool Matches(lua_State* L, int i);
    static int PushBack(lua_State*, Stored&) { return 0; }
};
template <>
struct Param<const RoutineArg&> : Param<RoutineArg> {};
}  // namespace Detail

}  // namespace Lua
