#pragma once
// The host of the one script state: its package paths, the module loader over the catalogue,
// the start-up sequence `Run`, the reload step, and the two ways native code calls scripts.
#include "base/Callback.h"
#include "base/Value.h"
#include "lua/BindingPass.h"
#include "lua/Stack.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace Dorva {

struct ProgressCallback : Orrin::Callback<ProgressCallback, void(int)> {
    using Callback::Callback;
};

class DorvaLua {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Reads a catalogued file or asset for the loader: bytes or nothing.
    using ByteSource = std::function<std::optional<Bytes>(const std::string& path)>;

    /// The one script state; null before `Run` made it.
    static lua_State* G();
    static std::string rootPath();
    static void setRootPath(std::string path);
    static const std::vector<std::string>& packagePaths();
    /// Appends unless null, empty or present.
    static void AddPackagePath(std::string_view path);

    /// Makes the state (once), runs the init chunk, sets the host globals, and starts the
    /// binding pass on the persistent object "LuaSvrProxy". When the pass completes: onPreRun,
    /// the module `main`, onPostRun. A second call reports 100 and completes at once.
    static void Run(const std::optional<std::string>& main, const Orrin::Action& onPreload,
                    const ProgressCallback& onProgress, const Orrin::Action& onPreRun,
                    const Orrin::Action& onPostRun, bool debug = false);

    /// Calls the function `name` of the script table `table` with `args`; its results come
    /// back as nothing, one value, or a list. A missing function and a script error throw; the
    /// stack top is restored either way.
    static Orrin::Value CallMethod(const Lua::Table& table, std::string_view name,
                                   const std::vector<Orrin::Value>& args = {});
    /// The same, logging a failure instead of throwing, for callers that must go on.
    static Orrin::Value TryCallMethod(const Lua::Table& table, std::string_view name,
                                      const std::vector<Orrin::Value>& args = {});
    /// The global script table of that name, or nothing.
    static Lua::Table GetTable(std::string_view name);
    /// Calls the class table `table` as a function (protected) and keeps the result.
    static Lua::Table CreateInstance(const Lua::Table& table);

    /// The host's own module loader: "Can't find {0}" when no source has the module.
    static Bytes LoadFile(std::string_view fileName);
    static std::optional<Bytes> LoadBytes(std::string_view path);

    // Wiring that higher floors set.
    static void SetByteSource(ByteSource source);
    static void SetAssetSource(ByteSource source);
    static void SetRegistries(std::function<std::vector<Lua::Registry>()> registries);
    /// How the host's first use starts the in-game chat SDK on the Java side; set before
    /// anything else touches the host.
    static void SetChatStart(std::function<void()> start);
    /// Runs the reload chunk: loaded modules and registered globals are cleared.
    static void RunReload();
    /// For the client's shutdown: forgets the state without closing it.
    static lua_State* Release();
};

}  // namespace Dorva
