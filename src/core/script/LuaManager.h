#pragma once
// Starts the script machine for the start-up component: the script key, the package paths,
// `DorvaLua.Run` with the entry module and its hooks, and its own module loader over the
// catalogue. It also unwraps script-data files ("VQER" and a deciphered zlib stream).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {
class Component;
}

namespace Dorva {

class LuaManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSource = std::function<std::optional<Bytes>(const std::string& path)>;

    static constexpr const char* DIR_CLIENT = "Client";
    static constexpr const char* DIR_DATA = "Data";
    static constexpr const char* LUA_FINAL_DIR = "Lua";
    static constexpr const char* EDITOR_LUA_DEFAULT_DIR = "./Lua/";

    /// What the start-up sequence calls on higher floors; each may be left unset.
    struct Hooks {
        std::function<Orrin::Component*()> findUIRoot;  // the first active view root
        std::function<void()> sdkInit;
        std::function<void()> sdkStart;
        std::function<std::string(const std::string& key)> metaData;
    };

    static LuaManager& GetLuaManager();
    static bool isLuaVMInit();
    /// The script key of the build (a setting of the game).
    static void SetScriptKey(std::int64_t key);
    static std::int64_t LUA_KEY();
    static void SetHooks(Hooks hooks);
    /// Catalogued files ("Lua/…​.bytes") and built-in resources, as the catalogue reads them.
    static void SetSources(ByteSource catalogue, ByteSource resources);

    static std::string LUA_DEFAULT_DIR();
    static std::string LUA_SRC_DIR();
    static std::string LUA_DATA_DIR();
    static std::string LUA_SERVER_DIR();
    static std::string LUA_DEST_DIR();

    void InitLuaVM();
    void InitLuaLoader();
    static std::optional<Bytes> LoadFile(std::string_view filename);
    static std::optional<Bytes> LoadBytes(const std::string& path);
    static std::optional<Bytes> LoadBytesFromResources(const std::string& path);
    static std::optional<Bytes> LoadBytesFromFullPath(const std::string& fullPath);
    static std::optional<Bytes> EditorLoadLuaSource(const std::string& fileName);

    /// Null for fewer than 5 bytes, the input itself without the magic, else the payload
    /// deciphered with key slot 2 and inflated.
    static std::optional<Bytes> DecryptData(const Bytes& data);
    /// The packer's inverse: the magic, then the zlib stream enciphered with key slot 2.
    static Bytes EncryptData(const Bytes& plain);
};

}  // namespace Dorva
