#include "host/assets/BundleFormat.h"

#include <zlib.h>

namespace Orrin::BundleFormat {

std::uint32_t Checksum(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // crc32 takes a 32-bit length; feed large spans in pieces.
    while (size > 0) {
        auto piece = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Orrin::BundleFormat
