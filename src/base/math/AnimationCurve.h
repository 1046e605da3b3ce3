#pragma once
// A value over time drawn through keys: cubic Hermite segments between neighbouring keys,
// shaped by their tangents. Keys are kept sorted by time, at most one at any time. Before the
// first key and after the last the pre- and post-wrap modes decide. A curve with no key gives
// 0 everywhere; with one key, its value.
#include "base/math/Keyframe.h"
#include "base/math/WrapMode.h"

#include <vector>

namespace Orrin {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; of two at one time, the later in the list is kept. A key whose time
    /// is NaN throws `Argument`, here and wherever keys are added.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1) with zero slope at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value `v` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;

    /// The number of keys.
    int length() const { return static_cast<int>(m_keys.size()); }
    const std::vector<Keyframe>& keys() const { return m_keys; }
    void setKeys(std::vector<Keyframe> keys);
    /// Throws `IndexRange` for an index outside the keys.
    const Keyframe& operator[](int index) const;

    /// Puts a key in its place by time, replacing a key at the same time, and returns its index.
    int AddKey(const Keyframe& key);
    /// Adds a key with tangents that follow its neighbours smoothly.
    int AddKey(float time, float value);
    /// Replaces the key at `index` and returns its new index. When another key sits at the new
    /// time, the moved key keeps its old time instead. Throws `IndexRange`.
    int MoveKey(int index, const Keyframe& key);
    /// Throws `IndexRange`.
    void RemoveKey(int index);
    /// Sets both tangents of a key from the slopes to its neighbours: their mean for weight 0,
    /// the slope towards the previous key for -1, towards the next for 1. Throws `IndexRange`.
    void SmoothTangents(int index, float weight);

    WrapMode preWrapMode() const { return m_preWrapMode; }
    void setPreWrapMode(WrapMode mode) { m_preWrapMode = mode; }
    WrapMode postWrapMode() const { return m_postWrapMode; }
    void setPostWrapMode(WrapMode mode) { m_postWrapMode = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    int CheckedIndex(int index) const;
    float WrapTime(float time) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrapMode = WrapMode::Clamp;
    WrapMode m_postWrapMode = WrapMode::Clamp;
};

}  // namespace Orrin
