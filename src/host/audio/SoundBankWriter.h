#pragma once
// Builds a sound bank from its JSON description and its sound files; the game packer calls it,
// and tests make banks with it at run time.
//
//     {"name": "Combat",
//      "media": {"hit": "hit.wav", "theme": {"file": "theme.ogg", "stream": true}},
//      "events": {"Play_Hit": [{"play": "hit", "volume": 0.8, "distance": [1, 40]}],
//                 "Stop_Hit": [{"stop": "Play_Hit"}]}}
//
// docs/sound-banks.md describes every key.
#include "host/audio/SoundBankData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

/// A built bank: its bytes, and what the bank index and the packer need to know of it.
struct SoundBankBuild {
    std::string name;
    std::vector<std::string> events;
    /// Streamed media: the name (the engine opens "<name>.wem" beside the bank) and the source file
    /// the packer copies there.
    struct Streamed {
        std::string name;
        std::string file;
    };
    std::vector<Streamed> streamed;
    std::vector<std::uint8_t> bytes;
};

class SoundBankWriter {
public:
    /// Reads the sound file of that name (as the description gives it); throws `IO` when absent.
    using ReadFile = std::function<std::vector<std::uint8_t>(const std::string& file)>;

    /// Throws `Format` for a description that is not valid JSON or names something wrongly (the
    /// message names the event or media), and whatever `readFile` throws.
    static SoundBankBuild Build(std::string_view description, const ReadFile& readFile);

    /// The bytes of a bank already in memory form.
    static std::vector<std::uint8_t> Write(const SoundBankData& bank);
};

}  // namespace Orrin
