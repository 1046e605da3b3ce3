#pragma once
// The wire types of the protocol-buffer encoding: the low three bits of a field header.

namespace Dorva {

enum class WireType {
    Variant = 0,
    Fixed64 = 1,
    String = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5
};

}  // namespace Dorva
