#include "core/script/LuaDLL.h"

#include "base/Error.h"
#include "base/Services.h"
#include "lua/Runtime.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>

namespace Dorva {

namespace {

constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;

struct KeyState {
    std::array<std::optional<std::array<std::uint8_t, 32>>, 3> slots;
};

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

struct CipherContext {
    CipherContext() : context(EVP_CIPHER_CTX_new()) {
        if (context == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the cipher cannot start");
        }
    }
    ~CipherContext() { EVP_CIPHER_CTX_free(context); }
    EVP_CIPHER_CTX* context;
};

}  // namespace

void LuaDLL::luaX_initKey(int slot, std::int64_t key) {
    if (slot < 1 || slot > 2) {
        Orrin::ThrowArgumentRange("slot", "key slots are 1 and 2");
    }
    std::string text = "dorva-script-key:" + std::to_string(key);
    std::array<std::uint8_t, 32> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    Orrin::Services::Get<KeyState>().slots[static_cast<std::size_t>(slot)] = digest;
}

bool LuaDLL::HasKey(int slot) {
    return slot >= 1 && slot <= 2 &&
           Orrin::Services::Get<KeyState>().slots[static_cast<std::size_t>(slot)].has_value();
}

void LuaDLL::luaX_tick(lua_State* state, float) {
    Lua::Runtime::Of(state).Tick();
}

std::optional<LuaDLL::Bytes> LuaDLL::DecryptData(const Bytes& data, int slot) {
    if (data.size() < kNonce + kTag) {
        return std::nullopt;
    }
    const auto& key = KeyOf(slot);
    CipherContext cipher;
    std::size_t length = data.size() - kNonce - kTag;
    Bytes plain(length + 16);
    int written = 0;
    int finished = 0;
    bool ok = EVP_DecryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) &&
              EVP_DecryptInit_ex(cipher.context, nullptr, nullptr, key.data(), data.data()) &&
              EVP_DecryptUpdate(cipher.context, plain.data(), &written, data.data() + kNonce,
                                static_cast<int>(length)) &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_TAG, kTag,
                                  const_cast<std::uint8_t*>(data.data() + kNonce + length)) &&
              EVP_DecryptFinal_ex(cipher.context, plain.data() + written, &finished) > 0;
    if (!ok) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + finished));
    return plain;
}

LuaDLL::Bytes LuaDLL::EncryptData(const Bytes& data, int slot) {
    const auto& key = KeyOf(slot);
    Bytes out(kNonce + data.size() + 16 + kTag);
    // The nonce is drawn from the key and the data, so that the packer's output depends only
    // on its input; it repeats only for the very same data, which then seals to the same bytes.
    {
        Bytes keyed(key.begin(), key.end());
        keyed.insert(keyed.end(), data.begin(), data.end());
        std::array<std::uint8_t, 32> digest{};
        SHA256(keyed.data(), keyed.size(), digest.data());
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
    ok = ok && EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_GET_TAG, kTag,
                                   out.data() + kNonce + length);
    if (!ok) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the cipher failed");
    }
    out.resize(kNonce + length + kTag);
    return out;
}

std::optional<LuaDLL::Bytes> LuaDLL::GetFileData(const std::string& path, int compressType) {
    if (compressType != 0) {
        Orrin::ThrowArgument("compressType", "only type 0 (as stored) is read");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Dorva
