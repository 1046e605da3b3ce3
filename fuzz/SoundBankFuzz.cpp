// Feeds arbitrary bytes to the sound bank reader. Expected failures are `Orrin::Error`; anything
// else is a fault.
#include "base/Error.h"
#include "host/audio/SoundBankReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Orrin::SoundBankReader::Read(std::span<const std::uint8_t>(data, size));
    } catch (const Orrin::Error&) {
    }
    return 0;
}
