/*
 * Hosts the script state: starts it, finds module files for it and carries calls from native code
 * into it. State() sets the host up on first use. Run opens the state and hands a binding pass to
 * the proxy object; when the pass ends, the per-frame tick is hooked up and the main module is
 * loaded. LoadFile turns a module name into paths and asks LoadBytes, which tries the byte source
 * and then the asset source, so at least one must be set before modules can be found. CallMethod
 * and CreateInstance throw without a state, while GetTable returns an empty table.
 */
#include "core/script/DorvaLua.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/framework/DorvaHelper.h"
#include "core/script/LuaDLL.h"
#include "core/script/LuaSvrGameObject.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/platform/Time.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Dorva {

namespace {

constexpr const char* kVersion = "Orrin 1.0";

// The wrapper takes the metatable off _G while the binding import runs, so the import reads and
// writes globals without its hooks. The pcall keeps an error from skipping the line that puts the
// metatable back. The table made last holds the names of globals that a reload clears.
constexpr const char* kInitChunk = R"(
local bindingImport = import
import = function(name)
    local globals = getmetatable(_G)
    setmetatable(_G, nil)
    pcall(bindingImport, name)
    setmetatable(_G, globals)
end
__dorva_reload_global = {}
)";

// Emptying package.loaded makes the next require load a module anew. Setting existing fields to
// nil during pairs is allowed in Lua, and rawset goes past any metatable on _G.
constexpr const char* kReloadChunk = R"(
for name in pairs(package.loaded) do
    package.loaded[name] = nil
end
for name in pairs(__dorva_reload_global or {}) do
    rawset(_G, name, nil)
    __dorva_reload_global[name] = nil
end
)";

struct HostState {
    bool initialised = false;
    lua_State* G = nullptr;
    std::vector<std::string> packagePaths;
    std::string rootPath;
    DorvaLua::ByteSource bytes;
    DorvaLua::ByteSource assets;
    std::function<std::vector<Lua::Registry>()> registries;
    Orrin::Ref<LuaSvrGameObject> proxy;
};

// Kept apart from the host's state, so that setting it does not start the host.
struct ChatStart {
    std::function<void()> start;
};

HostState& State() {
    auto& state = Orrin::Services::Get<HostState>();
    if (!state.initialised) {
        // Set before the calls below, so that a start function which uses the host again does not
        // enter this block a second time.
        state.initialised = true;
        DorvaHelper::onInternalReload().Add(Orrin::Action([] { DorvaLua::RunReload(); }));
        if (const auto& start = Orrin::Services::Get<ChatStart>().start) {
            start();
        }
    }
    return state;
}

/// Traceback for errors that go back to the caller (who reports them).
int Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : luaL_typename(L, 1), 1);
    return 1;
}

// Resets the stack top on every way out of a scope, exceptions included. It must be built before
// the first push, since top is what it goes back to.
struct Restore {
    lua_State* L;
    int top;
    ~Restore() { lua_settop(L, top); }
};

[[noreturn]] void ThrowScript(lua_State* L) {
    // Copied into a string first, because unwinding lets Restore pop the message off the script
    // stack.
    std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "script error";
    Orrin::Throw(Orrin::ErrorKind::Script, error);
}

lua_State* RequireState() {
    lua_State* L = State().G;
    if (L == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the scripts have not started");
    }
    return L;
}

void RunChunk(lua_State* L, const char* code, const char* name) {
    Lua::Run(L, code, name);
}

void RunMain(lua_State* L, const std::string& main) {
    try {
        Lua::Require(L, main);
    } catch (const Orrin::Error& error) {
        // The error handler logged it with its traceback.
    }
}

}  // namespace

// Checks for current services first, so it can be asked when there are none and then gives null.
lua_State* DorvaLua::G() {
    return Orrin::Services::HasCurrent() ? State().G : nullptr;
}

// An empty stored path means the default, so setting an empty path goes back to the Lua folder
// under the assets path.
std::string DorvaLua::rootPath() {
    auto& state = State();
    return state.rootPath.empty() ? DorvaHelper::assetsPath() + "/Lua" : state.rootPath;
}

void DorvaLua::setRootPath(std::string path) {
    State().rootPath = std::move(path);
}

const std::vector<std::string>& DorvaLua::packagePaths() {
    return State().packagePaths;
}

void DorvaLua::AddPackagePath(std::string_view path) {
    auto& paths = State().packagePaths;
    if (path.empty() || std::find(paths.begin(), paths.end(), path) != paths.end()) {
        return;
    }
    // Order counts: LoadFile tries the paths as they were added, and a path that is already
    // present keeps its earlier place.
    paths.emplace_back(path);
}

void DorvaLua::SetByteSource(ByteSource source) {
    State().bytes = std::move(source);
}
void DorvaLua::SetAssetSource(ByteSource source) {
    State().assets = std::move(source);
}
void DorvaLua::SetChatStart(std::function<void()> start) {
    Orrin::Services::Get<ChatStart>().start = std::move(start);
}

void DorvaLua::SetRegistries(std::function<std::vector<Lua::Registry>()> registries) {
    State().registries = std::move(registries);
}

void DorvaLua::Run(const std::optional<std::string>& main, const Orrin::Action& onPreload,
                   const ProgressCallback& onProgress, const Orrin::Action& onPreRun,
                   const Orrin::Action& onPostRun, bool) {
    auto& state = State();
    // Captures main and the callbacks by value, because the binding pass may call this after Run
    // has returned and its reference arguments are gone.
    auto complete = [main, onPreRun, onPostRun] {
        if (onPreRun) {
            onPreRun();
        }
        if (main) {
            RunMain(State().G, *main);
        }
        if (onPostRun) {
            onPostRun();
        }
    };
    if (state.G) {
        if (onPreload) {
            onPreload();
        }
        if (onProgress) {
            onProgress(100);
        }
        complete();
        return;
    }
    state.G = Lua::Open();
    lua_State* L = state.G;
    RunChunk(L, kInitChunk, "DorvaLuaInit");
    lua_pushboolean(L, true);
    lua_setglobal(L, "__ANDROID");
    lua_pushboolean(L, false);
    lua_setglobal(L, "__EDITOR");
    lua_pushstring(L, kVersion);
    lua_setglobal(L, "__ORRIN_VERSION");
    // Runs after the init chunk and the host globals, so preload code can use them, but before the
    // pass has bound anything.
    if (onPreload) {
        onPreload();
    }

    // The persistent host object of the binding layer carries the pass and the tick.
    if (!state.proxy) {
        // An object of that name is used again if there is one, and so is its component, so a
        // second proxy is not made beside it.
        auto* object = Orrin::SceneObject::Find("LuaSvrProxy");
        if (object == nullptr) {
            object = new Orrin::SceneObject("LuaSvrProxy");
        }
        Orrin::Object::DontDestroyOnLoad(object);
        auto* proxy = object->GetComponent<LuaSvrGameObject>();
        state.proxy = proxy ? proxy : &object->AddComponent<LuaSvrGameObject>();
    }
    std::function<void(int)> progress;
    if (onProgress) {
        progress = [onProgress](int value) { onProgress(value); };
    }
    auto registries = state.registries ? state.registries() : std::vector<Lua::Registry>{};
    auto pass = Lua::BindingPass(L, std::move(registries), progress, [complete] {
        auto& s = State();
        // The proxy is looked up again because its object may be gone when the pass ends. In that
        // case no tick is hooked up, but complete still runs.
        if (LuaSvrGameObject* proxy = s.proxy.TryGet()) {
            proxy->state = s.G;
            proxy->onUpdate = Orrin::Action([] {
                // Asks for the state on every frame instead of capturing it, so ticking stops once
                // Release has set it to null.
                if (lua_State* G = State().G) {
                    LuaDLL::luaX_tick(G, Orrin::Time::deltaTime());
                }
            });
        }
        complete();
    });
    state.proxy->StartRoutine(std::move(pass));
}

Lua::Table DorvaLua::GetTable(std::string_view name) {
    lua_State* L = G();
    if (L == nullptr) {
        return {};
    }
    Restore restore{L, lua_gettop(L)};
    Lua::GetGlobal(L, std::string(name).c_str());
    if (!lua_istable(L, -1)) {
        return {};
    }
    return Lua::Convert<Lua::Table>::Check(L, -1);
}

Orrin::Value DorvaLua::CallMethod(const Lua::Table& table, std::string_view name,
                                  const std::vector<Orrin::Value>& args) {
    lua_State* L = RequireState();
    if (!table) {
        Orrin::ThrowArgumentNull("table");
    }
    // The values of a native call in progress stay: only what this call pushes goes.
    Restore restore{L, lua_gettop(L)};
    lua_pushcfunction(L, &Traceback);
    // The handler's index marks where results begin. With a top of 5 on entry the handler sits at
    // 6, and two results land at 7 and 8, so 8 - 6 gives 2.
    int handler = lua_gettop(L);
    table.ref->Push(L);
    Lua::GetField(L, -1, std::string(name).c_str());
    if (!lua_isfunction(L, -1)) {
        Orrin::Throw(Orrin::ErrorKind::Script,
                     fmt::format("the script table has no function {}", name));
    }
    // Removes the table from under the function, because lua_pcall expects the function directly
    // below its arguments. The table is not passed, so a script method that wants self needs it in
    // args.
    lua_remove(L, -2);
    for (const Orrin::Value& arg : args) {
        Lua::PushValue(L, arg);
    }
    if (lua_pcall(L, static_cast<int>(args.size()), LUA_MULTRET, handler) != LUA_OK) {
        ThrowScript(L);
    }
    int results = lua_gettop(L) - handler;
    if (results == 0) {
        return {};
    }
    if (results == 1) {
        return Lua::ToValue(L, handler + 1);
    }
    auto list = std::make_shared<Orrin::ValueList>();
    for (int i = 1; i <= results; ++i) {
        list->Add(Lua::ToValue(L, handler + i));
    }
    return Orrin::Value(list);
}

Orrin::Value DorvaLua::TryCallMethod(const Lua::Table& table, std::string_view name,
                                     const std::vector<Orrin::Value>& args) {
    try {
        return CallMethod(table, name, args);
    } catch (const Orrin::Error& error) {
        Orrin::Log::Error(error.message());
        // The same empty value that a function without results gives, so a caller cannot tell the
        // two apart by the return value.
        return {};
    }
}

Lua::Table DorvaLua::CreateInstance(const Lua::Table& table) {
    lua_State* L = RequireState();
    if (!table) {
        Orrin::ThrowArgumentNull("table");
    }
    Restore restore{L, lua_gettop(L)};
    lua_pushcfunction(L, &Traceback);
    int handler = lua_gettop(L);
    table.ref->Push(L);
    // Calling a table works only through its __call metamethod. Exactly one result is asked for,
    // so Lua fills in nil when the call returns nothing.
    if (lua_pcall(L, 0, 1, handler) != LUA_OK) {
        ThrowScript(L);
    }
    // The reference is made before Restore runs, while the result is still on the stack.
    return {std::make_shared<Lua::ScriptRef>(L, -1)};
}

DorvaLua::Bytes DorvaLua::LoadFile(std::string_view fileName) {
    std::string name(fileName);
    // The suffix comes off before dots become slashes, or it would turn into a folder. Both
    // "ui.main" and "ui.main.lua" end up as "ui/main.lua".
    bool hasSuffix = name.size() >= 4 && name.compare(name.size() - 4, 4, ".lua") == 0;
    if (hasSuffix) {
        name.resize(name.size() - 4);
    }
    std::replace(name.begin(), name.end(), '.', '/');
    name += ".lua";
    for (const std::string& path : packagePaths()) {
        // With a package path "mods", "ui.main" is asked for as "mods/ui/main.lua". The first path
        // that has it wins, and the bare name comes last.
        if (auto bytes = LoadBytes(path + "/" + name)) {
            return *bytes;
        }
    }
    if (auto bytes = LoadBytes(name)) {
        return *bytes;
    }
    Orrin::Throw(Orrin::ErrorKind::IO, fmt::format("Can't find {}", name));
}

std::optional<DorvaLua::Bytes> DorvaLua::LoadBytes(std::string_view path) {
    auto& state = State();
    if (state.bytes) {
        // The byte source gets the path under the root, while the asset source below gets it
        // without the root and with ".bytes" added. A miss here falls through to the assets.
        if (auto bytes = state.bytes(rootPath() + "/" + std::string(path))) {
            return bytes;
        }
    }
    if (state.assets) {
        return state.assets(std::string(path) + ".bytes");
    }
    return std::nullopt;
}

void DorvaLua::RunReload() {
    if (lua_State* L = G()) {
        RunChunk(L, kReloadChunk, "DorvaLuaReload");
    }
}

lua_State* DorvaLua::Release() {
    if (!Orrin::Services::HasCurrent()) {
        return nullptr;
    }
    // Does not go through State(), so releasing never triggers the first-use set-up. The caller
    // receives the pointer, and G() gives null from then on.
    auto* state = Orrin::Services::Find<HostState>();
    return state ? std::exchange(state->G, nullptr) : nullptr;
}

}  // namespace Dorva
