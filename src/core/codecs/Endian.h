#pragma once
// The byte order of multi-byte values in a `ByteStream`. Numbered as stored settings know them.
// (The spelling is not all capitals because the C library defines those names as macros.)

namespace Dorva {

enum class Endian { BigEndian = 0, LittleEndian = 1 };

}  // namespace Dorva
