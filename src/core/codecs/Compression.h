#pragma once
// `Compression`: whole byte arrays in one call, as gzip members, zlib streams or LZMA data with
// the 13-byte header (5 coder property bytes, then the uncompressed size as 8 little-endian
// bytes, then the raw LZMA stream without an end marker).
//
// Decompression grows its output with what the decoder really produces, up to `MaxOutputSize`;
// it never trusts a size stated in the data. Corrupt or truncated data throws `Format` and yields
// no partial result; output past the cap throws `Overflow`. Calls share no state, so any thread
// may make them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Dorva {

class Compression {
public:
    enum class Algorithm { GZIP = 0, LZMA = 1, ZLIB = 2 };
    using Bytes = std::vector<std::uint8_t>;

    /// The most that one decompression returns.
    static constexpr std::size_t MaxOutputSize = std::size_t(256) << 20;

    /// An algorithm value outside the three returns a copy of the whole `buffer`, whatever the
    /// range. A negative `index` or `length` throws `ArgumentRange`; a range past the end of
    /// `buffer` throws `Argument`. A whole array of more than 2^31 - 1 bytes throws `Overflow`.
    static Bytes Compress(std::span<const std::uint8_t> buffer,
                          Algorithm algorithm = Algorithm::GZIP);
    static Bytes Compress(std::span<const std::uint8_t> buffer, int index, int length,
                          Algorithm algorithm = Algorithm::GZIP);
    static Bytes Uncompress(std::span<const std::uint8_t> buffer,
                            Algorithm algorithm = Algorithm::GZIP);
    static Bytes Uncompress(std::span<const std::uint8_t> buffer, int index, int length,
                            Algorithm algorithm = Algorithm::GZIP);
};

}  // namespace Dorva
