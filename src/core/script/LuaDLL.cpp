/*
 * Holds the native operations behind the script host: sealing and opening script data, file reads,
 * writes and copies, folder walks, compilation and the frame tick. The cipher methods share the
 * key slots, which luaX_initKey fills and luaX_shutdown empties, so a key must be set before
 * DecryptData or EncryptData is used. Bad input data mostly comes back as null, false or -1, while
 * a wrong slot, a missing key or an unknown compression type throws. Writes go to a ".part" file
 * beside the target and are then renamed over it.
 */
#include "core/script/LuaDLL.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/codecs/Compression.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace Dorva {

namespace {

// Payload layout: nonce, cipher text, tag. 100 bytes of data make 12 + 100 + 16 = 128, with the
// text at offset 12 and the tag at 112.
constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;

// Three entries let slot numbers 1 and 2 index directly; entry 0 stays empty, since luaX_initKey
// refuses it.
struct KeyState {
    std::array<std::optional<std::array<std::uint8_t, 32>>, 3> slots;
};

// Returns a reference into the shared slots, so it must not be kept across luaX_shutdown, which
// empties them.
const std::array<std::uint8_t, 32>& KeyOf(int slot) {
    if (slot < 1 || slot > 2) {
        Orrin::ThrowArgumentRange("slot", "key slots are 1 and 2");
    }
    auto& key = Orrin::Services::Get<KeyState>().slots[static_cast<std::size_t>(slot)];
    if (!key) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the script key is not set");
    }
    return *key;
}

// Frees the context on every way out, including the throws in EncryptData.
struct CipherContext {
    CipherContext() : context(EVP_CIPHER_CTX_new()) {
        if (context == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the cipher cannot start");
        }
    }
    ~CipherContext() { EVP_CIPHER_CTX_free(context); }
    EVP_CIPHER_CTX* context;
};

// Called first by the file operations, so an unknown type throws before anything on disk is
// touched.
void CheckType(int compressType) {
    if (compressType != 0 && compressType != 1) {
        Orrin::ThrowArgument("compressType", "the types are 0 (as stored) and 1 (zlib)");
    }
}

}  // namespace

void LuaDLL::luaX_initKey(int slot, std::int64_t key) {
    if (slot < 1 || slot > 2) {
        Orrin::ThrowArgumentRange("slot", "key slots are 1 and 2");
    }
    // The number is hashed as decimal text, and the 32-byte digest is just the key length AES-256
    // takes. Changing the text's form changes every key, and payloads sealed before would no
    // longer open.
    std::string text = "dorva-script-key:" + std::to_string(key);
    std::array<std::uint8_t, 32> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    Orrin::Services::Get<KeyState>().slots[static_cast<std::size_t>(slot)] = digest;
}

bool LuaDLL::HasKey(int slot) {
    // The range test must come before the lookup, as it guards the index. Another slot gives false
    // here instead of throwing.
    return slot >= 1 && slot <= 2 &&
           Orrin::Services::Get<KeyState>().slots[static_cast<std::size_t>(slot)].has_value();
}

void LuaDLL::luaX_tick(lua_State* state, float) {
    Lua::Runtime::Of(state).Tick();
}

std::optional<LuaDLL::Bytes> LuaDLL::DecryptData(const Bytes& data, int slot) {
    // Guards the subtraction below, which is unsigned and would wrap. 28 bytes pass with a text
    // length of 0; 27 give null, even when the slot has no key.
    if (data.size() < kNonce + kTag) {
        return std::nullopt;
    }
    const auto& key = KeyOf(slot);
    CipherContext cipher;
    std::size_t length = data.size() - kNonce - kTag;
    Bytes plain(length + 16);
    int written = 0;
    int finished = 0;
    // The order matters: the cipher is chosen first, then the nonce length, then key and nonce.
    // The tag must be set before the final step, because that step checks it. The first failure
    // stops the chain.
    bool ok = EVP_DecryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) &&
              EVP_DecryptInit_ex(cipher.context, nullptr, nullptr, key.data(), data.data()) &&
              EVP_DecryptUpdate(cipher.context, plain.data(), &written, data.data() + kNonce,
                                static_cast<int>(length)) &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_TAG, kTag,
                                  const_cast<std::uint8_t*>(data.data() + kNonce + length)) &&
              EVP_DecryptFinal_ex(cipher.context, plain.data() + written, &finished) > 0;
    if (!ok) {
        // By now plain may hold deciphered bytes whose tag did not match, so they are dropped and
        // not returned.
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + finished));
    return plain;
}

LuaDLL::Bytes LuaDLL::EncryptData(const Bytes& data, int slot) {
    const auto& key = KeyOf(slot);
    // The extra 16 bytes are spare room for the cipher's writes; the resize at the end cuts them
    // off.
    Bytes out(kNonce + data.size() + 16 + kTag);
    // The nonce is drawn from the key and the data, so that the packer's output depends only
    // on its input; it repeats only for the very same data, which then seals to the same bytes.
    {
        Bytes keyed(key.begin(), key.end());
        keyed.insert(keyed.end(), data.begin(), data.end());
        std::array<std::uint8_t, 32> digest{};
        SHA256(keyed.data(), keyed.size(), digest.data());
        // The first 12 of the digest's 32 bytes go to the front of the output, where the cipher
        // set-up below reads them as the nonce.
        std::copy_n(digest.begin(), kNonce, out.begin());
    }
    CipherContext cipher;
    int written = 0;
    int finished = 0;
    bool ok = EVP_EncryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) &&
              EVP_EncryptInit_ex(cipher.context, nullptr, nullptr, key.data(), out.data()) &&
              EVP_EncryptUpdate(cipher.context, out.data() + kNonce, &written, data.data(),
                                static_cast<int>(data.size())) &&
              EVP_EncryptFinal_ex(cipher.context, out.data() + kNonce + written, &finished);
    std::size_t length = static_cast<std::size_t>(written + finished);
    // The tag exists only after the final step, so it is fetched last and only if all went well.
    // It goes directly behind the cipher text.
    ok = ok && EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_GET_TAG, kTag,
                                   out.data() + kNonce + length);
    if (!ok) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the cipher failed");
    }
    out.resize(kNonce + length + kTag);
    return out;
}

std::optional<LuaDLL::Bytes> LuaDLL::GetFileData(const std::string& path, int compressType) {
    CheckType(compressType);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (compressType == 0) {
        // An empty file gives an empty vector, which is not the same as the null for a file that
        // cannot be opened.
        return bytes;
    }
    try {
        return Compression::Uncompress(bytes, Compression::Algorithm::ZLIB);
    } catch (const Orrin::Error&) {
        return std::nullopt;
    }
}

bool LuaDLL::luaX_saveFile(const std::string& path, const Bytes& data, int compressType) {
    CheckType(compressType);
    Bytes stored =
        compressType == 0 ? data : Compression::Compress(data, Compression::Algorithm::ZLIB);
    std::filesystem::path target(path);
    // Lies in the target's own folder, so the rename below stays on one file system and can
    // replace the target in one step.
    std::filesystem::path partial = target;
    partial += ".part";
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
    }
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(stored.data()),
                  static_cast<std::streamsize>(stored.size()));
        // Flushing here brings out write errors, and also a failed open, while the old file is
        // still untouched. The block then closes the stream before the rename.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

int LuaDLL::luaX_copyFile(const std::string& source, const std::string& destination,
                          int compressType) {
    CheckType(compressType);
    auto failed = [&](const std::string& why) {
        Orrin::Log::Error("cannot copy " + source + " to " + destination + ": " + why);
        return -1;
    };
    if (compressType == 1) {
        std::optional<Bytes> bytes = GetFileData(source, compressType);
        if (!bytes) {
            return failed("it cannot be read or inflated");
        }
        // Saved with type 0, because the bytes are already inflated and the destination is to hold
        // them plain.
        return luaX_saveFile(destination, *bytes, 0) ? 0 : failed("it cannot be written");
    }
    // A plain copy streams, so that a large bundle is never held in memory, and lands in one
    // rename, so that a copy cut short leaves nothing under the destination's name.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(destination);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
    }
    fs::path partial = target;
    partial += ".part";
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::rename(partial, target, error);
    }
    if (error) {
        // A separate code for the clean-up, so that removing the partial file does not overwrite
        // the error that is logged next.
        std::error_code ignored;
        fs::remove(partial, ignored);
        return failed(error.message());
    }
    return 0;
}

std::int64_t LuaDLL::luaX_getFileSize(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // An empty file gives 0, so only -1 means failure.
    return error ? -1 : static_cast<std::int64_t>(size);
}

std::int64_t LuaDLL::luaX_getAvailableDiskSize(const std::string& path) {
    std::error_code error;
    std::filesystem::space_info space = std::filesystem::space(path, error);
    return error ? -1 : static_cast<std::int64_t>(space.available);
}

std::vector<std::string> LuaDLL::WalkDir(const std::string& path) {
    std::vector<std::string> files;
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        return files;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            // A file "/data/lua/ui/main.lua" walked from "/data/lua" is listed as "ui/main.lua".
            // Folders themselves are not listed, though their files are.
            files.push_back(std::filesystem::relative(it->path(), path).generic_string());
        }
    }
    // The file system hands out entries in no fixed order; sorting makes the list the same for the
    // same files.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {
// lua_dump calls this once for each piece of byte code, so pieces are appended in turn. Returning
// 0 tells it to go on; another value would stop the dump.
int AppendChunk(lua_State*, const void* piece, std::size_t size, void* out) {
    auto* bytes = static_cast<LuaDLL::Bytes*>(out);
    auto* first = static_cast<const std::uint8_t*>(piece);
    bytes->insert(bytes->end(), first, first + size);
    return 0;
}
}  // namespace

LuaDLL::Bytes LuaDLL::luaX_luac(const Bytes& source, const std::string& chunkName) {
    // A bare state of its own: compiling runs nothing, so no library is opened.
    std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), &lua_close);
    if (!state) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "no memory for the script compiler");
    }
    lua_State* L = state.get();
    // The "@" tells Lua that the name is a file name, so messages show it as such. The mode "t"
    // below accepts source text only and refuses byte code.
    std::string name = "@" + chunkName;
    if (luaL_loadbufferx(L, reinterpret_cast<const char*>(source.data()), source.size(),
                         name.c_str(), "t") != LUA_OK) {
        Orrin::Throw(Orrin::ErrorKind::Script, lua_tostring(L, -1));
    }
    Bytes out;
    // Dumps the function that the load left on top of the stack. The last argument, 0, keeps the
    // debug data, so errors in the compiled chunk can still name their lines.
    lua_dump(L, &AppendChunk, &out, 0);
    return out;
}

void LuaDLL::luaX_shutdown() {
    for (auto& key : Orrin::Services::Get<KeyState>().slots) {
        key.reset();
    }
}

}  // namespace Dorva
