#pragma once
// The constants of the binary sound bank, shared by its reader and writer.
#include <cstdint>

namespace Orrin::SoundBankFormat {

constexpr std::uint8_t kMagic[4] = {'O', 'B', 'N', 'K'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kHeaderSize = 12;  // magic, version, file size
constexpr std::uint8_t kMediaStreamed = 1;

}  // namespace Orrin::SoundBankFormat
