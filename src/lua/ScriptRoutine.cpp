/*
 * Runs script functions as host routines by giving each one its own script thread. `ThreadBody`
 * loads the function and its arguments into the thread, and each `Resume` runs it to its next
 * yield, where `ReadWait` turns the yielded value into an `Orrin::Wait`. The registry reference
 * keeps the thread alive between resumes, and the shared release queue both takes that reference
 * back and tells whether the state has closed. `BindWaits` gives scripts the constructors whose
 * results `ReadWait` recognises.
 */
#include "lua/ScriptRoutine.h"

#include "base/Error.h"
#include "lua/Class.h"
#include "lua/RoutineForms.h"

#include <cmath>

namespace Lua {

template <>
struct IsValueType<Orrin::Wait> : std::true_type {};
template <>
struct Convert<Orrin::Wait> : ValueForm<Orrin::Wait> {};

namespace {

/// A due time of not-a-number would never come: such a wait lasts no time at all.
double Duration(double seconds) {
    return std::isnan(seconds) ? 0.0 : seconds;
}

// These tags carry no data: they give each constructor table a C++ type of its own, while the
// value built is a plain `Orrin::Wait`.
struct WaitForSecondsTag {};
struct WaitForSecondsRealtimeTag {};
struct WaitForEndOfFrameTag {};
struct WaitForFixedUpdateTag {};

class ThreadBody final : public Orrin::RoutineBody {
public:
    ThreadBody(lua_State* state, int index, int arguments) : m_main(Runtime::Of(state).main()) {
        luaL_checktype(state, index, LUA_TFUNCTION);
        // Made absolute because the pushes below would shift a relative index.
        index = lua_absindex(state, index);
        m_thread = lua_newthread(state);
        // `luaL_ref` pops the thread; from here only this reference keeps it from being collected.
        m_threadReference = luaL_ref(state, LUA_REGISTRYINDEX);
        lua_pushvalue(state, index);
        for (int i = 1; i <= arguments; ++i) {
            lua_pushvalue(state, index + i);
        }
        // Moves the copies only, so the caller's stack ends as it began.
        lua_xmove(state, m_thread, arguments + 1);
        m_arguments = arguments;
        m_releases = Runtime::Of(state).releases();
    }
    // The body may be dropped on any thread, so the reference is queued for `Tick` instead of
    // freed here. Sharing the queue keeps it valid after the `Runtime` is gone.
    ~ThreadBody() override { m_releases->Push(m_threadReference); }

    bool Resume(Orrin::Wait& next) override {
        // Must come first: once the state is closed, both thread pointers dangle.
        if (m_releases->closed()) {
            return false;
        }
        // Only the first resume passes the arguments; later ones pass 0, so `yield` returns
        // nothing to the script.
        int arguments = std::exchange(m_arguments, 0);
        int status = lua_resume(m_thread, m_main, arguments);
        if (status == LUA_OK) {
            return false;
        }
        if (status != LUA_YIELD) {
            luaL_traceback(m_main, m_thread, lua_tostring(m_thread, -1), 0);
            // Copied before the pop, since the popped string may be collected.
            std::string error = lua_tostring(m_main, -1);
            lua_pop(m_main, 1);
            lua_settop(m_thread, 0);
            Orrin::Throw(Orrin::ErrorKind::Script, error);
        }
        // Read before the stack is cleared, because the yielded values live on it; they must be
        // gone before the next resume.
        next = ReadWait();
        lua_settop(m_thread, 0);
        return true;
    }

private:
    Orrin::Wait ReadWait() {
        if (lua_gettop(m_thread) == 0 || lua_isnil(m_thread, 1)) {
            return Orrin::NextFrame();
        }
        // Tests the exact type, so a numeric string such as "0.5" is not a duration and falls
        // through to the next frame.
        if (lua_type(m_thread, 1) == LUA_TNUMBER) {
            return Orrin::Seconds(Duration(lua_tonumber(m_thread, 1)));
        }
        if (const ClassInfo* cls = BoxClass(m_thread, 1)) {
            if (cls == TryClassFor<Orrin::Wait>(m_thread)) {
                return static_cast<ValueBox<Orrin::Wait>*>(lua_touserdata(m_thread, 1))->value;
            }
            if (cls == TryClassFor<RoutineValue>(m_thread)) {
                auto* box = static_cast<SharedBox*>(lua_touserdata(m_thread, 1));
                return static_cast<RoutineValue*>(box->held.get())->Finish();
            }
            if (auto* operation = dynamic_cast<Orrin::Waitable*>(TryObject(m_thread, 1))) {
                return Orrin::Until(*operation);
            }
        }
        return Orrin::NextFrame();
    }

    lua_State* m_main;
    lua_State* m_thread;
    int m_threadReference;
    int m_arguments = 0;
    std::shared_ptr<ReleaseQueue> m_releases;
};

}  // namespace

namespace Detail {

RoutineArg Param<RoutineArg>::Get(lua_State* L, int i) {
    if (lua_isfunction(L, i)) {
        // Everything above the function becomes its arguments: with the function at 2 and the top
        // at 4, two values are passed.
        return {std::make_shared<RoutineValue>(ScriptRoutine(L, i, lua_gettop(L) - i))};
    }
    auto routine = Convert<std::shared_ptr<RoutineValue>>::Check(L, i);
    if (!routine) {
        Orrin::ThrowArgumentNull("routine");
    }
    return {std::move(routine)};
}

bool Param<RoutineArg>::Matches(lua_State* L, int i) {
    return lua_isfunction(L, i) || Convert<std::shared_ptr<RoutineValue>>::Matches(L, i);
}

}  // namespace Detail

std::unique_ptr<Orrin::RoutineBody> ScriptRoutine(lua_State* state, int index, int arguments) {
    return std::make_unique<ThreadBody>(state, index, arguments);
}

void BindWaits(lua_State* state) {
    // One value class for every wait; the constructors say which one.
    Class<Orrin::Wait>(state, "Orrin.Wait");
    Lua::Class<WaitForSecondsTag>(state, "Orrin.WaitForSeconds").Constructor(+[](double seconds) {
        return Orrin::Seconds(Duration(seconds));
    });
    Lua::Class<WaitForSecondsRealtimeTag>(state, "Orrin.WaitForSecondsRealtime")
        .Constructor(+[](double seconds) { return Orrin::RealtimeSeconds(Duration(seconds)); });
    Lua::Class<WaitForEndOfFrameTag>(state, "Orrin.WaitForEndOfFrame").Constructor(+[] {
        return Orrin::EndOfFrame();
    });
    Lua::Class<WaitForFixedUpdateTag>(state, "Orrin.WaitForFixedUpdate").Constructor(+[] {
        return Orrin::FixedStep();
    });
    Lua::Class<RoutineValue>(state, "Orrin.Routine")
        .Property("started", &RoutineValue::started)
        .Property("finished", &RoutineValue::finished);
}

}  // namespace Lua
