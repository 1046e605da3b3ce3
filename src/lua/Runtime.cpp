/*
 * Opens, runs and closes the script state, and holds what native code needs beside it: the bound
 * classes, the registry references and the queue of references to free. Open stores the Runtime
 * pointer in the state's extra space, where Runtime::Of finds it in later calls. Releases are only
 * queued, under a lock, and Tick frees them on the main state. Script failures in Run and GetField
 * come out as Orrin::Error with the stack height restored.
 */
#include "lua/Runtime.h"

#include "base/Error.h"
#include "host/object/Object.h"
#include "host/platform/Log.h"
#include "lua/Class.h"
#include "lua/Lua.h"
#include "lua/ScriptRoutine.h"
#include "lua/Stack.h"
#include "lua/ValueForms.h"

#include <fmt/format.h>

#include <atomic>

namespace Lua {

// ---- Release queue -------------------------------------------------------------------------

void ReleaseQueue::Push(int reference) {
    std::lock_guard lock(m_lock);
    if (!m_closed) {
        m_references.push_back(reference);
    }
}

void ReleaseQueue::PushDelegate(int reference) {
    std::lock_guard lock(m_lock);
    if (!m_closed) {
        m_delegates.push_back(reference);
    }
}

void ReleaseQueue::Take(std::vector<int>& references, std::vector<int>& delegates) {
    std::lock_guard lock(m_lock);
    references.swap(m_references);
    delegates.swap(m_delegates);
}

void ReleaseQueue::Close() {
    std::lock_guard lock(m_lock);
    // A push on another thread either lands before the clear below and is discarded with it, or
    // sees the flag and adds nothing.
    m_closed.store(true, std::memory_order_release);
    m_references.clear();
    m_delegates.clear();
}

std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> s_next{0};
    return s_next++;
}

// ---- Runtime -------------------------------------------------------------------------------

Runtime::Runtime(lua_State* state) : m_main(state), m_mainThread(std::this_thread::get_id()) {}

Runtime::~Runtime() {
    m_releases->Close();
}

// The library copies the main thread's extra space into each new coroutine, so this works for a
// coroutine's state too. Open must have stored the pointer first.
Runtime& Runtime::Of(lua_State* state) {
    return **static_cast<Runtime**>(lua_getextraspace(state));
}

ClassInfo& Runtime::Add(std::unique_ptr<ClassInfo> info) {
    ClassInfo& added = *info;
    m_byName[added.name] = &added;
    if (added.type) {
        // Assignment, not emplace: it also replaces an answer that ClassOf remembered for this
        // type before it was bound.
        m_byType[added.type] = &added;
    }
    m_classes.push_back(std::move(info));
    return added;
}

const ClassInfo* Runtime::Find(std::string_view scriptName) const {
    auto it = m_byName.find(std::string(scriptName));
    return it == m_byName.end() ? nullptr : it->second;
}

void Runtime::Bind(std::size_t slot, const ClassInfo& info) {
    // Slots may arrive in any order: binding slot 5 while the vector holds 3 entries grows it to
    // 6, with the gap left null.
    if (m_bySlot.size() <= slot) {
        m_bySlot.resize(slot + 1, nullptr);
    }
    m_bySlot[slot] = &info;
}

const ClassInfo* Runtime::ClassOf(const Orrin::TypeInfo& type) {
    auto it = m_byType.find(&type);
    if (it != m_byType.end()) {
        return it->second;
    }
    // The nearest bound ancestor, remembered for the next object of this class.
    const ClassInfo* found = nullptr;
    // If C derives from B and B from a bound A, a lookup of C passes B and stores A for C alone.
    // An ancestor remembered as null does not end the walk.
    for (const Orrin::TypeInfo* at = type.base(); at && !found; at = at->base()) {
        auto bound = m_byType.find(at);
        if (bound != m_byType.end()) {
            found = bound->second;
        }
    }
    // A null is stored too, so a class without a bound ancestor is walked only once.
    m_byType.emplace(&type, found);
    return found;
}

namespace {

int IndexBody(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

}  // namespace

// A plain lookup could raise through an __index metamethod; the protected call turns that into an
// Orrin::Error. Success leaves one value on the stack, failure leaves the stack as it was.
void GetField(lua_State* state, int index, std::string_view key) {
    index = lua_absindex(state, index);
    lua_pushcfunction(state, &IndexBody);
    lua_pushvalue(state, index);
    lua_pushlstring(state, key.data(), key.size());
    if (lua_pcall(state, 2, 1, 0) != LUA_OK) {
        std::string message = lua_tostring(state, -1) ? lua_tostring(state, -1) : "error";
        lua_pop(state, 1);
        Orrin::Throw(Orrin::ErrorKind::Script, message);
    }
}

void GetGlobal(lua_State* state, std::string_view name) {
    lua_pushglobaltable(state);
    try {
        GetField(state, -1, name);
    } catch (const Orrin::Error&) {
        lua_pop(state, 1);
        throw;
    }
    lua_remove(state, -2);
}

void Runtime::Tick() {
    std::vector<int> references;
    std::vector<int> delegates;
    m_releases->Take(references, delegates);
    lua_State* L = m_main;
    for (int reference : references) {
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
    }
    if (delegates.empty()) {
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_delegateTable);
    for (int reference : delegates) {
        // Remove the entry of the function only while it still names this record: a newer
        // record of the same function may have replaced it.
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
        if (!lua_isnil(L, -1)) {
            lua_pushvalue(L, -1);
            lua_rawget(L, -3);
            // Suppose a function was listed under 7 and then again under 9: releasing 7 reads 9
            // here, so the entry stays and only reference 7 is freed.
            bool ours = lua_isinteger(L, -1) && lua_tointeger(L, -1) == reference;
            lua_pop(L, 1);
            if (ours) {
                lua_pushnil(L);
                lua_rawset(L, -3);
            } else {
                lua_pop(L, 1);
            }
        } else {
            lua_pop(L, 1);
        }
        // Freed only after the table lookup, which needs the function this reference still holds.
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
        auto record = m_records.find(reference);
        if (record != m_records.end() && record->second.expired()) {
            m_records.erase(record);
        }
    }
    lua_pop(L, 1);
}

// ---- The state ---------------------------------------------------------------------------

namespace {

/// The message handler of protected calls: logs the error with its script traceback.
int ReportError(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    // An error value that is neither a string nor a number has no text, so its type name stands
    // in.
    if (message == nullptr) {
        message = luaL_typename(L, 1);
    }
    luaL_traceback(L, L, message, 1);
    std::string text = lua_tostring(L, -1);
    Orrin::Log::Error(text);
    lua_pushstring(L, text.c_str());
    return 1;
}

/// print(...): one log line, the arguments' text forms joined by tabs.
int Print(lua_State* L) {
    int count = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= count; ++i) {
        std::size_t length = 0;
        const char* text = luaL_tolstring(L, i, &length);
        if (i > 1) {
            line += '\t';
        }
        line.append(text, length);
        lua_pop(L, 1);
    }
    Orrin::Log::Info(line);
    return 0;
}

/// debug.setmetatable must not give a foreign value the layout promise of our metatables.
int GuardedSetMetatable(lua_State* L) {
    // A light userdata at index 1 marks a metatable of a native class. The mark is checked on both
    // sides: a value must neither lose such a metatable nor gain one.
    if (lua_getmetatable(L, 1)) {
        lua_rawgeti(L, -1, 1);
        bool ours = lua_islightuserdata(L, -1);
        lua_pop(L, 2);
        if (ours) {
            return luaL_error(L, "cannot change the metatable of a native object");
        }
    }
    if (lua_istable(L, 2)) {
        lua_rawgeti(L, 2, 1);
        bool ours = lua_islightuserdata(L, -1);
        lua_pop(L, 1);
        if (ours) {
            return luaL_error(L, "cannot give a value the metatable of a native class");
        }
    } else if (!lua_isnil(L, 2)) {
        TypeError(L, 2, "nil or table");
    }
    lua_settop(L, 2);
    lua_setmetatable(L, 1);
    return 1;
}

/// import(name): makes the members of a namespace table reachable as globals.
int Import(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_pushglobaltable(L);
    std::string_view path(name);
    std::size_t start = 0;
    // For "A.B" the first pass reads A from the globals and the second reads B from A; each table
    // replaces its parent on the stack.
    while (true) {
        std::size_t dot = path.find('.', start);
        std::string part(path.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        lua_getfield(L, -1, part.c_str());
        lua_remove(L, -2);
        if (!lua_istable(L, -1)) {
            return luaL_error(L, "import: no namespace %s", name);
        }
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    lua_pushglobaltable(L);
    lua_pushnil(L);
    while (lua_next(L, -3)) {
        // An existing global wins: the member is copied only where the raw global is nil. This is
        // a one-time copy, so members added to the namespace later do not become globals.
        lua_pushvalue(L, -2);
        lua_rawget(L, -4);
        bool taken = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!taken) {
            lua_pushvalue(L, -2);
            lua_pushvalue(L, -2);
            lua_rawset(L, -5);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 2);
    return 0;
}

/// The searcher of `require`: asks the host's loader for a module's bytes.
int SearchModule(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    const Runtime::Loader& loader = Runtime::Of(L).loader();
    // A returned string tells require why this searcher found nothing, and it goes on to the next
    // one. Raising an error instead ends the search.
    if (!loader) {
        lua_pushfstring(L, "\n\tno module loader is installed");
        return 1;
    }
    std::optional<std::string> bytes;
    std::string error;
    try {
        bytes = loader(name);
    } catch (const std::exception& failure) {
        error = Orrin::DescribeException(failure);
    }
    if (!error.empty()) {
        return luaL_error(L, "%s", error.c_str());
    }
    if (!bytes) {
        lua_pushfstring(L, "\n\tno module '%s' in the game's scripts", name);
        return 1;
    }
    std::string chunk = std::string("@") + name;
    if (luaL_loadbuffer(L, bytes->data(), bytes->size(), chunk.c_str()) != LUA_OK) {
        return lua_error(L);
    }
    lua_pushstring(L, name);
    return 2;
}

void InstallSearcher(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    // Ahead of the file searchers, after the preload one.
    int count = static_cast<int>(lua_rawlen(L, -1));
    // Runs downwards so no entry is overwritten before it moves: with 4 searchers, 4 goes to 5, 3
    // to 4 and 2 to 3, which frees slot 2.
    for (int i = count; i >= 2; --i) {
        lua_rawgeti(L, -1, i);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushcfunction(L, &SearchModule);
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

// Object basics that every bound class answers.
int BasicToString(lua_State* L) {
    if (Orrin::Mortal* object = TryObject(L, 1)) {
        if (auto* host = dynamic_cast<Orrin::Object*>(object)) {
            lua_pushfstring(L, "%s (%s)", host->name().c_str(),
                            std::string(host->TypeName()).c_str());
        } else {
            lua_pushstring(L, std::string(object->TypeName()).c_str());
        }
        return 1;
    }
    const ClassInfo* cls = BoxClass(L, 1);
    if (cls && cls->kind == BoxKind::Object) {
        lua_pushstring(L, "null");
        return 1;
    }
    lua_pushstring(L, cls ? cls->name.c_str() : luaL_typename(L, 1));
    return 1;
}

// Compares what the handles refer to, not the userdata: two separate handles of one object are
// equal. Mixed kinds and plain values fall back to raw equality.
int BasicEquals(lua_State* L) {
    const ClassInfo* a = BoxClass(L, 1);
    const ClassInfo* b = BoxClass(L, 2);
    if (a && b && a->kind == BoxKind::Object && b->kind == BoxKind::Object) {
        auto* x = static_cast<ObjectBox*>(lua_touserdata(L, 1));
        auto* y = static_cast<ObjectBox*>(lua_touserdata(L, 2));
        lua_pushboolean(L, x->ref == y->ref);
        return 1;
    }
    // Two handles of one shared native are one value.
    if (a && b && a->kind == BoxKind::Shared && b->kind == BoxKind::Shared) {
        auto* x = static_cast<SharedBox*>(lua_touserdata(L, 1));
        auto* y = static_cast<SharedBox*>(lua_touserdata(L, 2));
        lua_pushboolean(L, x->held == y->held);
        return 1;
    }
    lua_pushboolean(L, lua_rawequal(L, 1, 2));
    return 1;
}

// Must agree with BasicEquals: equal handles need equal hashes, so for objects and shared natives
// the number comes from the referent, not from the userdata.
int BasicHash(lua_State* L) {
    const ClassInfo* cls = BoxClass(L, 1);
    if (cls && cls->kind == BoxKind::Object) {
        auto* box = static_cast<ObjectBox*>(lua_touserdata(L, 1));
        lua_Integer id = box->ref.lifeBlock() ? box->ref.lifeBlock()->id : 0;
        lua_pushinteger(L, id);
        return 1;
    }
    const void* identity = lua_topointer(L, 1);
    if (cls && cls->kind == BoxKind::Shared) {
        identity = static_cast<SharedBox*>(lua_touserdata(L, 1))->held.get();
    }
    lua_pushinteger(L, static_cast<lua_Integer>(reinterpret_cast<std::uintptr_t>(identity) >> 3));
    return 1;
}

int BasicType(lua_State* L) {
    const ClassInfo* cls = BoxClass(L, 1);
    if (cls == nullptr) {
        TypeError(L, 1, "native object");
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls->classTable);
    return 1;
}

struct BaseObject {};

}  // namespace

// Order matters: the pointer must be in the extra space before code that calls Runtime::Of, and
// the standard libraries must be open before print, debug.setmetatable and the searchers are
// replaced.
lua_State* Open() {
    lua_State* L = luaL_newstate();
    if (L == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                     "the script library could not make a state");
    }
    luaL_openlibs(L);
    auto* runtime = new Runtime(L);
    *static_cast<Runtime**>(lua_getextraspace(L)) = runtime;

    // The values are weak, so the cache alone does not keep a handle from being collected.
    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    runtime->setHandleCache(luaL_ref(L, LUA_REGISTRYINDEX));

    lua_pushcfunction(L, &ReportError);
    runtime->setErrorHandler(luaL_ref(L, LUA_REGISTRYINDEX));

    lua_newtable(L);
    // The copy goes to the global and the original to luaL_ref: both name one table, and Tick
    // still finds it if a script reassigns the global.
    lua_pushvalue(L, -1);
    lua_setglobal(L, "__LuaDelegate");
    runtime->setDelegateTable(luaL_ref(L, LUA_REGISTRYINDEX));

    lua_getglobal(L, "debug");
    lua_pushcfunction(L, &GuardedSetMetatable);
    lua_setfield(L, -2, "setmetatable");
    lua_pop(L, 1);

    lua_pushcfunction(L, &Import);
    lua_setglobal(L, "import");
    lua_pushcfunction(L, &Print);
    lua_setglobal(L, "print");
    InstallSearcher(L);

    {
        // The common base of every binding: the object basics.
        ClassBuilder base(L, "Orrin.__Base", TypeSlot<BaseObject>(), BoxKind::None, nullptr,
                          static_cast<std::size_t>(-1), nullptr);
        base.AddRaw("ToString", false, &BasicToString);
        base.AddRaw("Equals", false, &BasicEquals);
        base.AddRaw("GetHashCode", false, &BasicHash);
        base.AddRaw("GetType", false, &BasicType);
        base.AddRaw("__tostring", false, &BasicToString);
        base.AddRaw("__eq", false, &BasicEquals);
        runtime->setBaseObject(base.info());
    }
    // The base table is not for scripts to see by name.
    lua_getglobal(L, "Orrin");
    lua_pushnil(L);
    lua_setfield(L, -2, "__Base");
    lua_pop(L, 1);

    BindValueForms(L);
    BindContainers(L);
    BindWaits(L);
    return L;
}

void Close(lua_State* state) {
    if (state == nullptr) {
        return;
    }
    // Fetched first because the extra space is freed with the state. The Runtime outlives
    // lua_close, since finalizers run there and may still need it; its destructor then closes the
    // queue, which makes surviving callbacks do nothing.
    Runtime* runtime = &Runtime::Of(state);
    lua_close(state);
    delete runtime;
}

void Run(lua_State* state, std::string_view code, std::string_view chunkName) {
    int top = lua_gettop(state);
    Runtime& runtime = Runtime::Of(state);
    // With a top of 3 the handler sits at 4 and the chunk at 5, so lua_pcall gets 4 as the
    // handler's index. A syntax error does not pass through the handler: it is thrown but not
    // logged here.
    lua_rawgeti(state, LUA_REGISTRYINDEX, runtime.errorHandler());
    std::string name = std::string("=") + std::string(chunkName);
    int status = luaL_loadbuffer(state, code.data(), code.size(), name.c_str());
    if (status == LUA_OK) {
        status = lua_pcall(state, 0, 0, top + 1);
    }
    if (status != LUA_OK) {
        // Copied before the stack is cut, after which the library may collect the string.
        std::string error = lua_tostring(state, -1) ? lua_tostring(state, -1) : "script error";
        lua_settop(state, top);
        Orrin::Throw(Orrin::ErrorKind::Script, error);
    }
    lua_settop(state, top);
}

// Goes through the script's own require, so a module already loaded is not run again; its result
// is dropped.
void Require(lua_State* state, std::string_view module) {
    Run(state, fmt::format("require(\"{}\")", module), "require");
}

}  // namespace Lua
