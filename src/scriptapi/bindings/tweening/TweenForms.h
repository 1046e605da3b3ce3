#pragma once
// How tween handles and engine tweens cross into scripts.
//
// A handle comes back from every chained setting typed by what it is, a `Tweener` or a
// `Sequence`, so that a chain keeps the operations of its kind. An engine tween, which the
// game's tween helpers return, is an opaque value that scripts can only pass back; nil stands
// for no tween.
#include "host/tween/TweenHandle.h"
#include "lua/Class.h"
#include "ui/widgets/tweening/Tween.h"

namespace Lua {

template <>
struct Convert<Dorva::Tweening::Tween*> {
    static Dorva::Tweening::Tween* Check(lua_State* L, int i);
    static void Push(lua_State* L, Dorva::Tweening::Tween* v);
    static bool Matches(lua_State* L, int i);
};

template <>
struct IsValueType<Orrin::TweenHandle> : std::true_type {};

template <>
struct Convert<Orrin::TweenHandle> {
    static Orrin::TweenHandle Check(lua_State* L, int i);
    static void Push(lua_State* L, const Orrin::TweenHandle& v) {
        ValueForm<Orrin::TweenHandle>::Push(L, v);
    }
    static bool Matches(lua_State* L, int i);
};

}  // namespace Lua

namespace Dorva {

/// Binds the opaque class of engine tweens; the game's tween helpers register it.
void BindLibraryTween(lua_State* state);

}  // namespace Dorva
