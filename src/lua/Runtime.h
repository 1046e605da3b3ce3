#pragma once
// The binding layer's record of one script state: the classes bound in it, the cache that
// gives every host object one handle, the delegate records, and the queue of releases that
// other threads hand to the main thread. It lives from `Open` to `Close`.
#include "lua/ClassInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace Orrin {
class Mortal;
class Object;
class TypeInfo;
}  // namespace Orrin

namespace Lua {

class DelegateRecord;

/// Registry references that native holders let go of, on any thread; freed in `Tick`.
class ReleaseQueue {
public:
    void Push(int reference);
    /// A delegate record's reference: its "__LuaDelegate" entry goes too.
    void PushDelegate(int reference);
    void Take(std::vector<int>& references, std::vector<int>& delegates);
    /// The state is gone: later releases are dropped.
    void Close();
    bool closed() const { return m_closed.load(std::memory_order_acquire); }

private:
    mutable std::mutex m_lock;
    // Read without the lock by every script callback; written under it.
    std::atomic<bool> m_closed{false};
    std::vector<int> m_references;
    std::vector<int> m_delegates;
};

/// A small index per C++ type, so that finding a type's class costs one array read.
std::size_t NextTypeSlot();
template <class T>
std::size_t TypeSlot() {
    static const std::size_t s_slot = NextTypeSlot();
    return s_slot;
}

class Runtime {
public:
    /// Reads a module's bytes by its name as scripts wrote it ("Launch.PreLauncher"); empty when
    /// there is no such module.
    using Loader = std::function<std::optional<std::string>(std::string_view module)>;

    explicit Runtime(lua_State* state);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The record of the state a thread belongs to.
    static Runtime& Of(lua_State* state);

    lua_State* main() const { return m_main; }
    bool OnMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    // Classes.
    ClassInfo& Add(std::unique_ptr<ClassInfo> info);
    const ClassInfo* Find(std::string_view scriptName) const;
    /// Every class bound in the state, in the order of binding.
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return m_classes; }
    /// The bound class of a C++ type, or null.
    const ClassInfo* Bound(std::size_t slot) const {
        return slot < m_bySlot.size() ? m_bySlot[slot] : nullptr;
    }
    void Bind(std::size_t slot, const ClassInfo& info);
    /// The nearest bound class of a host class, or null.
    const ClassInfo* ClassOf(const Orrin::TypeInfo& type);
    const ClassInfo& baseObject() const { return *m_baseObject; }
    /// The class of a boxed native (`Orrin::Boxed`) by its run-time type, or null.
    const ClassInfo* BoxedClass(std::type_index type) const {
        auto it = m_boxed.find(type);
        return it == m_boxed.end() ? nullptr : it->second;
    }
    /// The class of callback objects of one callback type, or null.
    const ClassInfo* CallbackClass(std::type_index type) const {
        auto it = m_callbacks.find(type);
        return it == m_callbacks.end() ? nullptr : it->second;
    }
    void BindCallbackClass(std::type_index type, const ClassInfo& info) {
        m_callbacks[type] = &info;
    }
    void BindBoxed(std::type_index type, ClassInfo& info) {
        info.boxed = true;
        m_boxed[type] = &info;
    }
    void setBaseObject(const ClassInfo& info) { m_baseObject = &info; }

    // The handle cache (a weak table: host object life block -> its userdata).
    int handleCache() const { return m_handleCache; }
    void setHandleCache(int reference) { m_handleCache = reference; }

    // Delegates.
    std::unordered_map<int, std::weak_ptr<DelegateRecord>>& records() { return m_records; }
    const std::shared_ptr<ReleaseQueue>& releases() const { return m_releases; }

    /// The error report handler for protected calls (registry reference).
    int errorHandler() const { return m_errorHandler; }
    void setErrorHandler(int reference) { m_errorHandler = reference; }

    /// "__LuaDelegate", as the registry holds it (scripts may replace the global).
    int delegateTable() const { return m_delegateTable; }
    void setDelegateTable(int reference) { m_delegateTable = reference; }

    const Loader& loader() const { return m_loader; }
    void setLoader(Loader loader) { m_loader = std::move(loader); }

    /// Frees what native holders let go of. Run once a frame on the main thread.
    void Tick();

private:
    lua_State* m_main;
    std::thread::id m_mainThread;
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::unordered_map<std::string, ClassInfo*> m_byName;
    std::vector<const ClassInfo*> m_bySlot;
    std::unordered_map<const Orrin::TypeInfo*, const ClassInfo*> m_byType;
    std::unordered_map<std::type_index, const ClassInfo*> m_boxed;
    std::unordered_map<std::type_index, const ClassInfo*> m_callbacks;
    const ClassInfo* m_baseObject = nullptr;
    int m_handleCache = 0;
    int m_errorHandler = 0;
    int m_delegateTable = 0;
    std::unordered_map<int, std::weak_ptr<DelegateRecord>> m_records;
    std::shared_ptr<ReleaseQueue> m_releases = std::make_shared<ReleaseQueue>();
    Loader m_loader;
};

/// Makes a script state with the standard libraries, the binding layer's base tables, the value
/// forms, "__LuaDelegate", `import` and the module searcher. Throws when the library cannot
/// make a state.
lua_State* Open();
/// Closes a state made by `Open`: every handle and reference it holds goes.
void Close(lua_State* state);

/// Runs a chunk protected, under the chunk name given; a script error is thrown as a
/// `Script` error with its traceback. The stack is as before.
void Run(lua_State* state, std::string_view code, std::string_view chunkName);
/// Pushes `t[key]` for the table (or any value) at `index`, protected: a metamethod that raises,
/// or a value that cannot be indexed, gives a `Script` error instead of ending the process, as
/// an unprotected lookup from native code would. Nothing is pushed when it throws.
void GetField(lua_State* state, int index, std::string_view key);
/// The same for a global.
void GetGlobal(lua_State* state, std::string_view name);
/// Requires a module through the searcher; throws like `Run`.
void Require(lua_State* state, std::string_view module);

}  // namespace Lua
