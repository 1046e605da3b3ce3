// Any bytes must inflate or fail cleanly with every algorithm; the first byte picks how the rest
// is used, so that round trips are exercised too.
#include "base/Error.h"
#include "core/codecs/Compression.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using Dorva::Compression;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    auto algorithm = static_cast<Compression::Algorithm>(data[0] % 3);
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 0x80) {
        if (Compression::Uncompress(Compression::Compress(rest, algorithm), algorithm) !=
            Compression::Bytes(rest.begin(), rest.end())) {
            std::abort();
        }
        return 0;
    }
    try {
        Compression::Uncompress(rest, algorithm);
    } catch (const Orrin::Error&) {
    }
    return 0;
}
