#pragma once
// A colour over a span of 0 to 1, drawn through colour keys (red, green, blue) and alpha keys
// apart. Between keys the colour blends linearly, or with `Fixed` holds the next key's value.
// Before the first key and after the last, that key holds. With no colour keys the colour is
// white; with no alpha keys it is opaque.
#include "base/math/Color.h"

#include <vector>

namespace Orrin {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("color", &GradientColorKey::color).Add("time", &GradientColorKey::time);
    }
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("alpha", &GradientAlphaKey::alpha).Add("time", &GradientAlphaKey::time);
    }
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    Gradient() = default;
    /// Keys in any order; times are clamped to 0 to 1 and a NaN time throws `Argument`.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// From one colour to another over the span.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    /// Replaces both lists, as the constructor takes them.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode() const { return m_mode; }
    void setMode(GradientMode mode) { m_mode = mode; }

    /// Authored as {"colorKeys": [...], "alphaKeys": [...], "mode": 0}.
    template <class F>
    static void Describe(F& fields) {
        fields.Add("colorKeys", &Gradient::m_colorKeys)
            .Add("alphaKeys", &Gradient::m_alphaKeys)
            .Add("mode", &Gradient::m_mode);
    }
    /// Puts read keys in order.
    void OnAfterRead() { SetKeys(std::move(m_colorKeys), std::move(m_alphaKeys)); }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

}  // namespace Orrin
