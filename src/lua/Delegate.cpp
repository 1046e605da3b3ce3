/*
 * Turns Lua functions into host callbacks and lets callbacks travel back to scripts as boxed
 * objects. A lookup through FindDelegate either returns the live callback body already tied to a
 * function, or pins the function in the registry and hands out a new record. ListDelegate then
 * ties that record to a body, so that the next lookup of the same function finds it. Bodies travel
 * as untyped pointers, so a type index is compared before one is handed out.
 */
#include "lua/Delegate.h"

#include "host/platform/Log.h"
#include "lua/Class.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Lua {

DelegateRecord::DelegateRecord(lua_State* main, int reference)
    : m_main(main),
      m_reference(reference),
      m_thread(std::this_thread::get_id()),
      m_releases(Runtime::Of(main).releases()) {}

DelegateRecord::~DelegateRecord() {
    // Only queues the registry reference and leaves the Lua state alone, so dropping the last
    // owner runs no Lua code here.
    m_releases->PushDelegate(m_reference);
}

int DelegateRecord::errorHandler() const {
    return Runtime::Of(m_main).errorHandler();
}

namespace Detail {

// A hit leaves `record` untouched; a miss returns null and fills it. `index` must be absolute,
// because the table is pushed before the index is used.
std::shared_ptr<void> FindDelegate(lua_State* L, int index, std::type_index type,
                                   std::shared_ptr<DelegateRecord>& record) {
    Runtime& runtime = Runtime::Of(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, runtime.delegateTable());
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    if (lua_isinteger(L, -1)) {
        int reference = static_cast<int>(lua_tointeger(L, -1));
        auto found = runtime.records().find(reference);
        if (found != runtime.records().end()) {
            // The map does not keep records alive, so an entry may outlast its record and then
            // counts as a miss.
            if (auto live = found->second.lock()) {
                lua_pop(L, 2);
                // `std::shared_ptr<void>` carries no type, so this is the last point where a wrong
                // cast can be stopped.
                if (live->slotType != type) {
                    ThrowDelegateCast();
                }
                if (auto body = live->slot.lock()) {
                    return body;
                }
            }
        }
    }
    lua_pop(L, 2);
    // Always the main thread's state: the callback may run after this script thread ended.
    lua_State* main = runtime.main();
    lua_pushvalue(L, index);
    if (L != main) {
        lua_xmove(L, main, 1);
    }
    // luaL_ref pops the function, which leaves the main stack as it was. The registry is shared by
    // all threads of the state.
    int reference = luaL_ref(main, LUA_REGISTRYINDEX);
    record = std::make_shared<DelegateRecord>(main, reference);
    return nullptr;
}

void ListDelegate(lua_State* L, int index, const std::shared_ptr<DelegateRecord>& record,
                  std::shared_ptr<void> body, std::type_index type) {
    Runtime& runtime = Runtime::Of(L);
    record->slot = body;
    record->slotType = type;
    // Assignment matters here: luaL_ref reuses freed numbers, so an expired record may still sit
    // under this key.
    runtime.records()[record->reference()] = record;
    lua_rawgeti(L, LUA_REGISTRYINDEX, runtime.delegateTable());
    lua_pushvalue(L, index);
    lua_pushinteger(L, record->reference());
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// Reads `{"+=", f}` as Add and leaves `f` on the stack for the caller. Any other first element,
// such as "-=", a number or nil, means Remove. A second element that is not a function raises a
// Lua error.
DelegateOp ReadDelegateTable(lua_State* L, int index) {
    lua_rawgeti(L, index, 1);
    DelegateOp op = DelegateOp::Remove;
    if (lua_type(L, -1) == LUA_TSTRING && std::string_view(lua_tostring(L, -1)) == "+=") {
        op = DelegateOp::Add;
    }
    lua_pop(L, 1);
    lua_rawgeti(L, index, 2);
    luaL_checktype(L, -1, LUA_TFUNCTION);
    return op;
}

void ThrowInvalidDelegate() {
    Orrin::Throw(Orrin::ErrorKind::Argument, "expect valid Delegate");
}

void ThrowDelegateCast() {
    Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                 "the function was already made into a callback of another type");
}

void ThrowInvalidFunction() {
    Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "Call invalid function.");
}

void LogBackgroundCall() {
    Orrin::Log::Error("Can't call lua function in bg thread");
}

void LogResultMismatch(std::string_view expected) {
    Orrin::Log::Error(
        fmt::format("a script callback returned something else than {}; the "
                    "default result is used",
                    expected));
}

namespace {
/// Callback objects handed to scripts: one class per callback type, made on first use.
struct CallbackClasses {
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};
struct CallbackTag {};
}  // namespace

std::shared_ptr<void> CallbackFromBox(lua_State* L, int index, std::type_index type) {
    const ClassInfo* cls = BoxClass(L, index);
    // A userdata that is none of ours refers to no object: no callback.
    if (cls == nullptr) {
        return nullptr;
    }
    if (cls->kind != BoxKind::Shared) {
        Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                     fmt::format("a callback was expected, not {}", cls->name));
    }
    const ClassInfo* expected = Runtime::Of(L).CallbackClass(type);
    // `expected` is null if no callback of this type was ever pushed; the box is then refused too.
    if (cls != expected) {
        ThrowDelegateCast();
    }
    return static_cast<SharedBox*>(lua_touserdata(L, index))->held;
}

void PushCallbackBox(lua_State* L, std::shared_ptr<void> body, std::type_index type) {
    Runtime& runtime = Runtime::Of(L);
    const ClassInfo* cls = runtime.CallbackClass(type);
    if (cls == nullptr) {
        // Each callback type gets a class of its own, so that a callback passed back is
        // accepted only where its own type is expected.
        static std::atomic<int> s_made{0};
        // The counter is shared by all script states, so names run on: `Orrin.__Callback1`, then
        // `Orrin.__Callback2`.
        std::string name = fmt::format("Orrin.__Callback{}", ++s_made);
        ClassBuilder builder(L, name, NextTypeSlot(), BoxKind::Shared, nullptr,
                             static_cast<std::size_t>(-1), nullptr);
        cls = &builder.info();
        // Without this binding the next push would build a second class, and CallbackFromBox would
        // refuse the box.
        runtime.BindCallbackClass(type, builder.info());
    }
    PushShared(L, std::move(body), *cls);
}

}  // namespace Detail
}  // namespace Lua
