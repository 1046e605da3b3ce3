#pragma once
// Reads a sound bank from its bytes. Every count and length is checked against the bytes that
// remain, so a truncated or corrupt bank fails cleanly.
#include "host/audio/SoundBankData.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Orrin {

class SoundBankReader {
public:
    /// The bank in `bytes`. Throws `Error` (`Format`) naming what is wrong: a bad magic or
    /// version, a size that disagrees with the header, a length past the end, an unknown kind,
    /// a media index out of range, nesting deeper than `kMaxDepth`, a number that is not finite.
    static SoundBankData Read(std::span<const std::uint8_t> bytes);

    /// How deeply switch, state and random choices may nest.
    static constexpr int kMaxDepth = 16;
};

}  // namespace Orrin
