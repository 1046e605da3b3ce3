#pragma once
// What a curve gives before its first key and after its last.

namespace Orrin {

enum class WrapMode {
    /// Treated as `Clamp`.
    Default = 0,
    /// Holds the end key's value; `Once` is the same.
    Clamp = 1,
    Once = 1,
    /// Starts over from the first key.
    Loop = 2,
    /// Runs back and forth between the ends.
    PingPong = 4,
    /// Holds the end key's value.
    ClampForever = 8,
};

}  // namespace Orrin
