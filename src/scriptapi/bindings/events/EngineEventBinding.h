#pragma once
// The one binding every engine event with arguments A... shares: `AddListener(f)`,
// `RemoveListener(f)` and `Invoke(args...)`. An event class registers it first and then
// names `Orrin::EngineEvent<A...>` as its base, so that its instances find the three through
// the base link. Registering it again changes nothing.
//
// A script function always yields the same listener, so removing the function that was added
// removes exactly that listener. A failing script listener is reported and the others still run.
#include "base/EngineEvent.h"
#include "lua/Class.h"
#include "lua/Delegate.h"

namespace Dorva {

template <class... A>
struct EngineEventBinding {
    using Event = Orrin::EngineEvent<A...>;
    using Listener = typename Event::Listener;

    /// The script function at `position` as this signature's listener. Anything but a function
    /// is a script error at once; a function already made into a callback of another type
    /// throws.
    static Listener checkType(lua_State* state, int position) {
        luaL_checktype(state, position, LUA_TFUNCTION);
        Lua::DelegateOp op;
        return Lua::CheckDelegate<Listener>(state, position, op);
    }

    static void reg(lua_State* state, const char* scriptName) {
        if (Lua::TryClassFor<Event>(state)) {
            return;
        }
        Lua::Class<Event, Orrin::EngineEventBase>(state, scriptName)
            .Method(
                "AddListener",
                +[](Event& event, lua_State* L) { event.AddListener(checkType(L, 2)); })
            .Method(
                "RemoveListener",
                +[](Event& event, lua_State* L) { event.RemoveListener(checkType(L, 2)); })
            .Method(
                "Invoke", +[](Event& event, A... args) { event.Invoke(args...); });
    }
};

}  // namespace Dorva
