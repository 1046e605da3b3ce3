#pragma once
// The bundle file: a header, an index of entries, then the entries' bytes.
//
//     "OBDL"  u32 version  u32 index size  u32 index checksum
//     index:  u32 count, then per entry: u16 name length, name, u16 type length, type,
//             u8 flags, u64 offset, u64 stored size, u64 size, u32 checksum of the stored bytes
//     data:   the stored bytes of every entry, in index order
//
// Numbers are little-endian; checksums are CRC-32. An entry is stored as it is or deflated
// (flag 1). A reader takes the header and the index alone, and reads one entry's bytes when
// that entry is loaded. Everything a file states is checked before it is trusted: a bundle
// with an entry past its end, a duplicate name or a wrong checksum is refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orrin {

struct BundleEntry {
    std::string name;  // the asset's path inside the bundle, with its extension
    std::string type;  // the asset type's qualified name ("Orrin.TextAsset")
    bool deflated = false;
    std::uint64_t offset = 0;
    std::uint64_t storedSize = 0;
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;
};

namespace BundleFormat {
inline constexpr char Magic[4] = {'O', 'B', 'D', 'L'};
inline constexpr std::uint32_t Version = 1;
inline constexpr std::size_t HeaderSize = 16;
/// The largest entry a reader inflates or reads into memory.
inline constexpr std::uint64_t MaxEntrySize = std::uint64_t(1) << 30;

std::uint32_t Checksum(const std::uint8_t* data, std::size_t size);
}  // namespace BundleFormat

}  // namespace Orrin
