/*
 * Boots the Lua virtual machine and supplies it with module source. Callers first store the key,
 * the hooks and the byte sources in one shared state object. `InitLuaVM` then fills the key slots,
 * adds the package paths and hands its callbacks to `DorvaLua::Run`; the preRun callback installs
 * the module loader. From then on a module name given to the loader becomes a path, looked up in
 * the catalogue and then in the resources. Apart from that route, `DecryptData` and `EncryptData`
 * convert between plain bytes and the tagged, enciphered zlib form.
 */
#include "core/script/LuaManager.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/codecs/Compression.h"
#include "core/script/DorvaLua.h"
#include "core/script/LuaDLL.h"
#include "host/object/Component.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "lua/Stack.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Dorva {

namespace {

// Tag in front of enciphered data; `DecryptData` takes longer input without it as already plain.
constexpr std::uint8_t kMagic[4] = {'V', 'Q', 'E', 'R'};

struct ManagerState {
    LuaManager manager;
    // Set by the postRun callback, not by `InitLuaVM` itself.
    bool initialised = false;
    std::int64_t key = 0;
    LuaManager::Hooks hooks;
    LuaManager::ByteSource catalogue;
    LuaManager::ByteSource resources;
};

ManagerState& State() {
    return Orrin::Services::Get<ManagerState>();
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

LuaManager& LuaManager::GetLuaManager() {
    return State().manager;
}
bool LuaManager::isLuaVMInit() {
    return State().initialised;
}
void LuaManager::SetScriptKey(std::int64_t key) {
    State().key = key;
}
std::int64_t LuaManager::LUA_KEY() {
    return State().key;
}
// Replaces the whole set, so a hook left unset here also clears an earlier one. The start-up
// callbacks read the hooks when they run, not when they are built.
void LuaManager::SetHooks(Hooks hooks) {
    State().hooks = std::move(hooks);
}
// Either source may be empty: `LoadBytes` skips an unset catalogue, and unset resources count as
// "not found".
void LuaManager::SetSources(ByteSource catalogue, ByteSource resources) {
    State().catalogue = std::move(catalogue);
    State().resources = std::move(resources);
}

// Ends with a slash, so a folder name can be appended directly.
std::string LuaManager::LUA_DEFAULT_DIR() {
    return Orrin::Application::dataPath() + "/../Lua/";
}
std::string LuaManager::LUA_SRC_DIR() {
    return LUA_DEFAULT_DIR() + DIR_CLIENT;
}
std::string LuaManager::LUA_DATA_DIR() {
    return LUA_DEFAULT_DIR() + DIR_DATA;
}
std::string LuaManager::LUA_SERVER_DIR() {
    return Orrin::Application::dataPath() + "/../Lua/Data/ServerData/MapLayoutData";
}
std::string LuaManager::LUA_DEST_DIR() {
    return Orrin::Application::dataPath() + "/../Lua/Bytes";
}

// `SetScriptKey` only stores the number and this method copies it into the slots, so the key must
// be set first; setting it later leaves the slots as they were. Slot 2 is the one `DecryptData`
// and `EncryptData` use.
void LuaManager::InitLuaVM() {
    LuaDLL::luaX_initKey(1, LUA_KEY());
    LuaDLL::luaX_initKey(2, LUA_KEY());
    DorvaLua::AddPackagePath(DIR_CLIENT);
    DorvaLua::AddPackagePath(DIR_DATA);
    Orrin::Action preload([] {
        lua_State* L = DorvaLua::G();
        // Defined as false rather than left out, so a script that reads one gets a boolean instead
        // of nil.
        for (const char* name :
             {"__LUA_DEBUG", "__BRANCH_TEST", "__TEST", "__IOS_CERT_ENT", "__SHOW_DEBUGLOG"}) {
            lua_pushboolean(L, false);
            lua_setglobal(L, name);
        }
        Orrin::Log::Info("LuaManager preload.");
    });
    // Present, and empty: its presence spreads the binding pass over frames.
    ProgressCallback progress([](int) {});
    // The loader goes in before the hooks run, so script modules loaded from here on can be found
    // through it.
    Orrin::Action preRun([this] {
        Orrin::Log::Info("LuaManager.InitLuaVM preRun");
        InitLuaLoader();
        lua_State* L = DorvaLua::G();
        const Hooks& hooks = State().hooks;
        // Without the hook, or when it finds no root, `mUIRoot` is not assigned here.
        if (hooks.findUIRoot) {
            if (Orrin::Component* root = hooks.findUIRoot()) {
                Lua::PushObject(L, root, nullptr);
                lua_setglobal(L, "mUIRoot");
            }
        }
        if (hooks.sdkInit) {
            hooks.sdkInit();
        }
        std::string channel = hooks.metaData ? hooks.metaData("Tavrin.channel") : std::string();
        Orrin::Log::Info("SDK 获取channel:" + channel);
        channel = hooks.metaData ? hooks.metaData("Tavrin.channel") : std::string();
        // Without the metaData hook this is an empty string, which Lua counts as true: a script
        // has to compare `useSDK` with "" to detect that case.
        lua_pushlstring(L, channel.data(), channel.size());
        lua_setglobal(L, "useSDK");
    });
    Orrin::Action postRun([] {
        Orrin::Log::Info("LuaManager.InitLuaVM postRun");
        // Set before sdkStart is called, so code reached from that hook already sees
        // `isLuaVMInit()` as true.
        State().initialised = true;
        if (State().hooks.sdkStart) {
            State().hooks.sdkStart();
        }
    });
    // The lines above only build the callbacks; `Run` decides when each of them is called.
    DorvaLua::Run("Launch.PreLauncher", preload, progress, preRun, postRun, false);
}

// Does nothing while `DorvaLua` has no state, so it must be called once the state exists.
void LuaManager::InitLuaLoader() {
    lua_State* L = DorvaLua::G();
    if (L == nullptr) {
        return;
    }
    Lua::Runtime::Of(L).setLoader([](std::string_view module) -> std::optional<std::string> {
        auto bytes = LoadFile(module);
        return bytes ? std::optional<std::string>(Text(*bytes)) : std::nullopt;
    });
}

// Maps a dotted module name to a file: "Launch.PreLauncher" and "Launch.PreLauncher.lua" both
// become "Launch/PreLauncher.lua". A miss is logged as a warning and returned as null, which the
// loader passes on.
std::optional<LuaManager::Bytes> LuaManager::LoadFile(std::string_view filename) {
    std::string name(filename);
    // The suffix is tested first: "A.lua" names the file A.lua, not A/lua.lua.
    bool hasSuffix = name.size() >= 4 && name.compare(name.size() - 4, 4, ".lua") == 0;
    if (hasSuffix) {
        name.resize(name.size() - 4);
    }
    std::replace(name.begin(), name.end(), '.', '/');
    // Added after the replacement, which would otherwise turn the suffix's own dot into a slash.
    name += ".lua";
    if (auto bytes = LoadBytes(name)) {
        return bytes;
    }
    Orrin::Log::Warning("Cannot Load Lua File " + name);
    return std::nullopt;
}

// The catalogue wins; the resources are asked only when it is unset or has no such file. The two
// use different names: "A.lua" is "Lua/A.lua.bytes" in the catalogue but plain "A.lua" in the
// resources.
std::optional<LuaManager::Bytes> LuaManager::LoadBytes(const std::string& path) {
    if (auto& catalogue = State().catalogue) {
        if (auto bytes = catalogue("Lua/" + path + ".bytes")) {
            return bytes;
        }
    }
    return LoadBytesFromResources(path);
}

std::optional<LuaManager::Bytes> LuaManager::LoadBytesFromResources(const std::string& path) {
    Orrin::Log::Info(fmt::format("Load Lua File from Resources:{}", path));
    if (auto& resources = State().resources) {
        return resources(path);
    }
    return std::nullopt;
}

std::optional<LuaManager::Bytes> LuaManager::LoadBytesFromFullPath(const std::string& fullPath) {
    std::error_code error;
    // The overload with an error code turns a missing or unreachable path into null instead of an
    // exception; a folder gives null too.
    if (!std::filesystem::is_regular_file(fullPath, error)) {
        return std::nullopt;
    }
    return LuaDLL::GetFileData(fullPath, 0);
}

// The first hit wins, so a client file hides one of the same name in the later folders. Only the
// last folder's files carry the extra ".bytes".
std::optional<LuaManager::Bytes> LuaManager::EditorLoadLuaSource(const std::string& fileName) {
    for (const std::string& path :
         {LUA_SRC_DIR() + "/" + fileName, LUA_DATA_DIR() + "/" + fileName,
          LUA_SERVER_DIR() + "/" + fileName, LUA_DEST_DIR() + "/" + fileName + ".bytes"}) {
        if (auto bytes = LoadBytesFromFullPath(path)) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::optional<LuaManager::Bytes> LuaManager::DecryptData(const Bytes& data) {
    // Four tag bytes and at least one of payload. The test also keeps the comparison below inside
    // the data, and it applies to untagged input: "abcd" gives null, while "abcde" comes back
    // unchanged.
    if (data.size() < 5) {
        return std::nullopt;
    }
    if (!std::equal(std::begin(kMagic), std::end(kMagic), data.begin())) {
        return data;
    }
    Bytes payload(data.begin() + 4, data.end());
    // Undoes `EncryptData` in reverse order: decipher first, then inflate.
    auto plain = LuaDLL::DecryptData(payload, 2);
    if (!plain) {
        return std::nullopt;
    }
    return Compression::Uncompress(*plain, Compression::Algorithm::ZLIB);
}

// Compresses before enciphering, because enciphered bytes have hardly any repetition left to
// compress. Order, key slot and tag must stay in step with `DecryptData`.
LuaManager::Bytes LuaManager::EncryptData(const Bytes& plain) {
    Bytes packed = Compression::Compress(plain, Compression::Algorithm::ZLIB);
    Bytes sealed = LuaDLL::EncryptData(packed, 2);
    Bytes out(std::begin(kMagic), std::end(kMagic));
    out.insert(out.end(), sealed.begin(), sealed.end());
    return out;
}

}  // namespace Dorva
