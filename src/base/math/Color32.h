#pragma once
// A colour as four bytes, 0 to 255 per channel.
#include <cstdint>

namespace Orrin {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Color32, Color32) = default;

    /// Channel by channel, rounded to the nearest byte; t is clamped to [0, 1].
    static Color32 Lerp(Color32 from, Color32 to, float t);
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t);
};

}  // namespace Orrin
