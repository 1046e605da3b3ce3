/*
 * Blends byte colours in float, one channel at a time, and rounds only at the end.
 */
#include "base/math/Color32.h"

#include "base/math/Mathf.h"

#include <cmath>

namespace Orrin {

namespace {
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    // An unclamped t can leave the byte range: 200 to 250 at t = 2 gives 300, which is held at
    // 255.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp(value, 0.0f, 255.0f)));
}
}  // namespace

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

}  // namespace Orrin
