#pragma once
// The delegate bridge: a script function becomes a native callback of exactly the type a
// member expects, and one function always yields the same callback, which is what lets a
// script remove a callback it added.
//
// A callback holds its record; the record holds the function in the script registry and is
// listed in "__LuaDelegate" under the function. When the last native holder lets go, the
// record is queued for release and the next `Runtime::Tick` drops both.
#include "base/Callback.h"
#include "base/Error.h"
#include "lua/Stack.h"

#include <memory>
#include <string_view>
#include <thread>
#include <typeindex>

namespace Lua {

/// Whether a callback member is replaced, added to or removed from.
enum class DelegateOp : int { Set = 0, Add = 1, Remove = 2 };

class DelegateRecord {
public:
    DelegateRecord(lua_State* main, int reference);
    ~DelegateRecord();

    lua_State* main() const { return m_main; }
    int reference() const { return m_reference; }
    bool OnMainThread() const { return std::this_thread::get_id() == m_thread; }
    /// False once the script state has closed: the callback then does nothing.
    bool live() const { return !m_releases->closed(); }
    int errorHandler() const;

    std::weak_ptr<void> slot;
    std::type_index slotType = std::type_index(typeid(void));

private:
    lua_State* m_main;
    int m_reference;
    std::thread::id m_thread;
    std::shared_ptr<ReleaseQueue> m_releases;
};

namespace Detail {

/// Finds or makes the record of the function at `index` for callback type `type`. Returns the
/// live callback body, or null when a new one must be made (then `record` is set).
std::shared_ptr<void> FindDelegate(lua_State* state, int index, std::type_index type,
                                   std::shared_ptr<DelegateRecord>& record);
/// Lists a new record with its body.
void ListDelegate(lua_State* state, int index, const std::shared_ptr<DelegateRecord>& record,
                  std::shared_ptr<void> body, std::type_index type);
/// The callback body held by a callback userdata at `index`, when it is of `type`; throws for a
/// callback of another type; null for a userdata that holds none.
std::shared_ptr<void> CallbackFromBox(lua_State* state, int index, std::type_index type);
/// Reads {op, f}: leaves f on the stack top and returns the code.
DelegateOp ReadDelegateTable(lua_State* state, int index);
[[noreturn]] void ThrowInvalidDelegate();
[[noreturn]] void ThrowDelegateCast();
void LogBackgroundCall();
void LogResultMismatch(std::string_view expected);
[[noreturn]] void ThrowInvalidFunction();
/// Pushes a callback body as a userdata of the callback class `name` (made on first use).
void PushCallbackBox(lua_State* state, std::shared_ptr<void> body, std::type_index type);

/// Reads the first result of a value-returning callback without raising.
template <class R>
R ReadResult(lua_State* L, int index) {
    if constexpr (std::is_same_v<R, bool>) {
        if (lua_isboolean(L, index)) {
            return lua_toboolean(L, index) != 0;
        }
        LogResultMismatch("a boolean");
        return false;
    } else if constexpr (std::is_integral_v<R> || std::is_enum_v<R>) {
        int isNumber = 0;
        lua_Integer v = lua_tointegerx(L, index, &isNumber);
        if (isNumber) {
            return static_cast<R>(v);
        }
        LogResultMismatch("an integer");
        return R{};
    } else if constexpr (std::is_floating_point_v<R>) {
        int isNumber = 0;
        lua_Number v = lua_tonumberx(L, index, &isNumber);
        if (isNumber) {
            return static_cast<R>(v);
        }
        LogResultMismatch("a number");
        return R{};
    } else if constexpr (std::is_same_v<R, std::vector<std::uint8_t>>) {
        if (lua_type(L, index) == LUA_TSTRING) {
            std::size_t length = 0;
            const char* bytes = lua_tolstring(L, index, &length);
            return R(bytes, bytes + length);
        }
        if (!lua_isnoneornil(L, index)) {
            LogResultMismatch("a string");
        }
        return R{};
    } else {
        if (lua_isnoneornil(L, index)) {
            return R{};
        }
        return Convert<R>::Check(L, index);
    }
}

/// A callback argument as the script receives it: a host object passed by reference arrives
/// as its handle, anything else by its conversion.
template <class A>
void PushArgument(lua_State* L, const A& arg) {
    if constexpr (HostObject<A>) {
        Convert<A*>::Push(L, const_cast<A*>(&arg));
    } else {
        Convert<A>::Push(L, arg);
    }
}

template <class C, class Signature>
class ScriptBody;

template <class C, class R, class... A>
class ScriptBody<C, R(A...)> final : public Orrin::CallbackBody<R(A...)> {
public:
    explicit ScriptBody(std::shared_ptr<DelegateRecord> record) : m_record(std::move(record)) {}

    R Invoke(A... args) override {
        const DelegateRecord& record = *m_record;
        if (!record.live()) {
            return R();
        }
        if (!record.OnMainThread()) {
            LogBackgroundCall();
            return R();
        }
        lua_State* L = record.main();
        int top = lua_gettop(L);
        struct Restore {
            lua_State* L;
            int top;
            ~Restore() { lua_settop(L, top); }
        } restore{L, top};
        lua_rawgeti(L, LUA_REGISTRYINDEX, record.errorHandler());
        int handler = top + 1;
        luaL_checkstack(L, static_cast<int>(sizeof...(A)) + 4, "callback arguments");
        lua_rawgeti(L, LUA_REGISTRYINDEX, record.reference());
        if (!lua_isfunction(L, -1)) {
            ThrowInvalidFunction();
        }
        (PushArgument(L, args), ...);
        int status = lua_pcall(L, static_cast<int>(sizeof...(A)), LUA_MULTRET, handler);
        if constexpr (!std::is_void_v<R>) {
            if (status != LUA_OK) {
                return R();
            }
            return ReadResult<R>(L, handler + 1);
        }
    }

private:
    std::shared_ptr<DelegateRecord> m_record;
};

}  // namespace Detail

/// The delegate bridge as bindings call it: `checkDelegate(l, p, ua)` converts the script
/// value at `p` into the callback `ua` of exactly type C and returns the operation code
/// (0 set, 1 add, 2 remove). Accepted: nil (no callback), a function, {"+=", f} or {"-=", f},
/// and a callback object of type C that native code handed to the script.
struct LuaDelegation {
    template <class C>
    static int checkDelegate(lua_State* l, int p, C& ua);
};

template <class C>
int LuaDelegation::checkDelegate(lua_State* L, int index, C& ua) {
    // The lookups below push values: a relative index would then name something else.
    index = lua_absindex(L, index);
    DelegateOp op = DelegateOp::Set;
    ua = C();
    int type = lua_type(L, index);
    if (type == LUA_TNIL) {
        return static_cast<int>(op);
    }
    int functionIndex = index;
    if (type == LUA_TTABLE) {
        op = Detail::ReadDelegateTable(L, index);
        functionIndex = lua_gettop(L);
    } else if (type == LUA_TUSERDATA) {
        auto body = Detail::CallbackFromBox(L, index, typeid(C));
        ua = C(std::static_pointer_cast<typename C::Body>(body));
        return static_cast<int>(op);
    } else if (type != LUA_TFUNCTION) {
        Detail::ThrowInvalidDelegate();
    }
    std::shared_ptr<DelegateRecord> record;
    std::shared_ptr<void> found = Detail::FindDelegate(L, functionIndex, typeid(C), record);
    if (!found) {
        auto body = std::make_shared<Detail::ScriptBody<C, typename C::Signature>>(record);
        Detail::ListDelegate(L, functionIndex, record, body, typeid(C));
        found = body;
    }
    if (functionIndex != index) {
        lua_pop(L, 1);
    }
    ua = C(std::static_pointer_cast<typename C::Body>(found));
    return static_cast<int>(op);
}

/// The same, with the code as a `DelegateOp`.
template <class C>
C CheckDelegate(lua_State* L, int index, DelegateOp& op) {
    C callback;
    op = static_cast<DelegateOp>(LuaDelegation::checkDelegate(L, index, callback));
    return callback;
}

template <class C>
struct Convert<C, std::enable_if_t<Detail::IsCallback<C>::value>> {
    static C Check(lua_State* L, int i) {
        DelegateOp op;
        return CheckDelegate<C>(L, i, op);
    }
    static void Push(lua_State* L, const C& v) {
        if (!v) {
            lua_pushnil(L);
            return;
        }
        Detail::PushCallbackBox(L, v.body(), typeid(C));
    }
    static bool Matches(lua_State* L, int i) {
        int type = lua_type(L, i);
        return type == LUA_TFUNCTION || type == LUA_TNIL || type == LUA_TTABLE ||
               type == LUA_TUSERDATA;
    }
};

}  // namespace Lua
