/*
 * Converts float colours to and from bytes, the sRGB curve and hue, saturation and value. Byte and
 * curve conversions work channel by channel through Mathf, while the hue conversions divide the
 * colour circle into six sectors and use Mathf::Repeat to wrap around it. RGBToHSV and HSVToRGB
 * must keep the same sector order, or a round trip changes the colour.
 */
#include "base/math/Color.h"

#include "base/math/Mathf.h"
#include "base/math/VectorAlgorithms.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

constexpr float Color::*kParts[] = {&Color::r, &Color::g, &Color::b, &Color::a};

std::uint8_t ToByte(float channel) {
    // Clamping comes first because a bright channel such as 1.5 would not fit a byte; 0.5 becomes
    // 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

float Color::operator[](int index) const {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}
float& Color::operator[](int index) {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

Color Color::linear() const {
    return {Mathf::GammaToLinear(r), Mathf::GammaToLinear(g), Mathf::GammaToLinear(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGamma(r), Mathf::LinearToGamma(g), Mathf::LinearToGamma(b), a};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::FromColor32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float high = std::max({rgb.r, rgb.g, rgb.b});
    float low = std::min({rgb.r, rgb.g, rgb.b});
    float span = high - low;
    v = high;
    s = high > 0.0f ? span / high : 0.0f;
    if (span <= 0.0f) {
        h = 0.0f;
        return;
    }
    // The hue in sixths of the circle, measured from the strongest channel.
    float sixths;
    if (high == rgb.r) {
        sixths = (rgb.g - rgb.b) / span;
    } else if (high == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / span;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / span;
    }
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to about
    // 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Repeat can round a tiny negative up to exactly 1, which is folded back to 0 here.
    if (h >= 1.0f) {
        h = 0.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    if (!(sixths >= 0.0f)) {
        sixths = 0.0f;  // a hue of NaN or infinity has no place on the circle
    }
    // A wrapped hue of exactly 1 gives 6 sixths; sector 5 with f = 1 then makes q equal p, which
    // is still red.
    int sector = std::min(static_cast<int>(sixths), 5);
    float f = sixths - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    // Within a sector one channel stays at v, one at p, and the third rises as t or falls as q.
    // Hue 0.5 at full s and v lands in sector 3 with f = 0, giving (0, 1, 1).
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0:
            c = {v, t, p, 1};
            break;
        case 1:
            c = {q, v, p, 1};
            break;
        case 2:
            c = {p, v, t, 1};
            break;
        case 3:
            c = {p, q, v, 1};
            break;
        case 4:
            c = {t, p, v, 1};
            break;
        default:
            c = {v, p, q, 1};
            break;
    }
    if (!hdr) {
        c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
    }
    return c;
}

}  // namespace Orrin
