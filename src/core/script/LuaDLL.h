#pragma once
// The script library's own operations: script keys, the script-data cipher, packaged file reads
// and the per-frame tick.
//
// The cipher is AES-256-GCM: a payload is a 12-byte nonce, the cipher text and a 16-byte tag;
// the key of a slot comes from the game's script key. A payload whose tag does not match reads
// as nothing.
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

    /// The bytes of a file (compression type 0: as stored); null when it cannot be read.
    static std::optional<Bytes> GetFileData(const std::string& path, int compressType = 0);
};

}  // namespace Dorva
