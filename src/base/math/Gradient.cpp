/*
 * Keeps colour and alpha keys as two separate lists and samples each at the same time to build one
 * colour. SetKeys sorts both lists, and Sample depends on that order because it stops at the first
 * key not before the requested time.
 */
#include "base/math/Gradient.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

template <class Key>
void Order(std::vector<Key>& keys) {
    for (Key& key : keys) {
        if (std::isnan(key.time)) {
            ThrowArgument("time", "a gradient key time must be a number");
        }
        key.time = std::clamp(key.time, 0.0f, 1.0f);
    }
    // The stable sort keeps keys with equal times in the order given, which decides the two sides
    // of a hard step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The value of the keys at `time`; `get` reads one key's value.
template <class Key, class T, class Get>
T Sample(const std::vector<Key>& keys, float time, GradientMode mode, T none, Get get) {
    if (keys.empty()) {
        return none;
    }
    // Written as a negation so that a NaN time also takes the first key.
    if (!(time > keys.front().time)) {
        return get(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        // With two keys at 0.5, time 0.5 returns the first of them, and any later time blends
        // onward from the second.
        if (time <= next.time) {
            if (mode == GradientMode::Fixed) {
                return get(next);
            }
            const Key& last = keys[i - 1];
            float span = next.time - last.time;
            float t = span > 0 ? (time - last.time) / span : 1.0f;
            return get(last) + (get(next) - get(last)) * t;
        }
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys,
                   std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // Both lists are checked and sorted before either member is assigned, so a NaN time throws
    // ahead of any assignment here.
    Order(colorKeys);
    Order(alphaKeys);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(m_colorKeys, time, m_mode, Color::White(),
                       [](const GradientColorKey& key) { return key.color; });
    float alpha = Sample(m_alphaKeys, time, m_mode, 1.0f,
                         [](const GradientAlphaKey& key) { return key.alpha; });
    // The alpha carried by a colour key is dropped; only the alpha keys count.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Orrin
