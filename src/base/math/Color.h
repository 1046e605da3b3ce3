#pragma once
// Colours: `Color` holds floats in 0 to 1 (not clamped, so bright values survive arithmetic),
// `Color32` bytes. Equality is tolerant, as for vectors.
#include "base/math/Color32.h"
#include "base/math/Vector4.h"

namespace Orrin {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator*(float s, Color x) { return x * s; }
    friend Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    friend bool operator==(Color x, Color y) {
        Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }

    /// Channel 0 to 3 (r, g, b, a); throws `IndexRange` otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    /// Perceived brightness of the colour channels.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;
    /// The colour channels through the sRGB curve; alpha is kept as it is.
    Color linear() const;
    Color gamma() const;

    /// Clamped to [0, 1] and rounded to the nearest byte.
    Color32 ToColor32() const;
    static Color FromColor32(Color32 c);
    Vector4 ToVector4() const { return {r, g, b, a}; }
    static Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

    /// Hue, saturation and value each in [0, 1]; hue 0 and 1 are both red. The colour's
    /// alpha is not part of it.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    /// An opaque colour. Without `hdr` the result is clamped to [0, 1]; with it, a value above 1
    /// makes brighter channels.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

}  // namespace Orrin
