#pragma once
// The result codes of the interactive audio engine. Callers test some of them by number, so the
// numbers are part of the contract.
#include <cstdint>

namespace Orrin {

enum class AudioResult : std::int32_t {
    Success = 1,
    Fail = 2,
    NotInitialized = 3,
    InvalidFile = 7,
    InvalidParameter = 31,
    InsufficientMemory = 52,
    FileNotFound = 66,
    BankAlreadyLoaded = 69,
};

constexpr std::int32_t ToCode(AudioResult result) {
    return static_cast<std::int32_t>(result);
}

}  // namespace Orrin
