#pragma once
// Writes samples as a sound file, for the packer (which stores music as Ogg) and for tests.
#include "host/audio/AudioDecoder.h"

#include <cstdint>
#include <vector>

namespace Orrin {

enum class AudioFileFormat : std::uint8_t { Wav, Ogg };

class AudioEncoder {
public:
    /// The bytes of the file. Throws `Argument` for audio without samples or with other than one
    /// or two channels, `Format` when the encoder refuses it.
    static std::vector<std::uint8_t> Encode(const DecodedAudio& audio, AudioFileFormat format);
};

}  // namespace Orrin
