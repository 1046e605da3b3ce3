#pragma once
// The script library's own operations: script keys, the script-data cipher, packaged file reads,
// writes and copies, folder walks, free disk space, script compilation and the per-frame tick.
//
// The cipher is AES-256-GCM: a payload is a 12-byte nonce, the cipher text and a 16-byte tag;
// the key of a slot comes from the game's script key. A payload whose tag does not match reads
// as nothing. Compression type 0 keeps a file's bytes as they are; type 1 stores them as a zlib
// stream. Another type throws `Argument`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct lua_State;

namespace Dorva {

class LuaDLL {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Sets the key of a slot (1 or 2). Throws `ArgumentRange` for another slot.
    static void luaX_initKey(int slot, std::int64_t key);
    static bool HasKey(int slot);

    /// The binding layer's housekeeping for one frame: releases of script references that
    /// native holders let go of.
    static void luaX_tick(lua_State* state, float deltaTime);

    /// Deciphers a payload with the key of `slot`; null when it cannot.
    static std::optional<Bytes> DecryptData(const Bytes& data, int slot);
    /// Enciphers with the key of `slot` (the packer writes script data with it). The same data
    /// and key give the same bytes.
    static Bytes EncryptData(const Bytes& data, int slot);

    /// The bytes of a file, inflated for type 1; null when it cannot be read or inflated.
    static std::optional<Bytes> GetFileData(const std::string& path, int compressType = 0);
    /// Writes a file in one step (a reader sees the old bytes or the new ones), compressed
    /// for type 1; false when it cannot, leaving the old file as it was.
    static bool luaX_saveFile(const std::string& path, const Bytes& data, int compressType = 0);
    /// Copies a packaged file, inflating it for type 1, creating the destination's folder; 0
    /// when done, -1 with a logged error when it cannot, with nothing left at `destination`
    /// then (an earlier file there stays as it was). Throws `Argument` for another type.
    static int luaX_copyFile(const std::string& source, const std::string& destination,
                             int compressType = 0);
    /// Bytes; -1 when there is no such file.
    static std::int64_t luaX_getFileSize(const std::string& path);
    /// Bytes free to a writer on the disk of `path`; -1 when it cannot be told.
    static std::int64_t luaX_getAvailableDiskSize(const std::string& path);
    /// The files below a folder as paths relative to it, with '/', sorted; none for a path
    /// that is no folder.
    static std::vector<std::string> WalkDir(const std::string& path);
    /// Script source compiled to the script machine's byte code, which loads as the source
    /// would. Throws `Script` with the compiler's message for source that does not compile.
    static Bytes luaX_luac(const Bytes& source, const std::string& chunkName);
    /// Forgets both keys: script data cannot be read or sealed until they are set again.
    static void luaX_shutdown();
};

}  // namespace Dorva
